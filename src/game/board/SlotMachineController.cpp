// Set-up, slot upgrades and the switch between board and battle.
#include "game/board/SlotMachineController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/battle/StageController.h"
#include "game/board/EnergyRate.h"
#include "game/board/SpinButtonHoldController.h"
#include "game/board/SpinController.h"
#include "game/board/TutorialStep.h"
#include "game/data/PreferenceKeys.h"
#include "game/economy/GamePlayEconomyController.h"
#include "game/services/ITutorialService.h"

namespace game {
namespace {

constexpr float UpgradeSeconds = 0.65f;
constexpr float SwitchSeconds = 0.35f;
constexpr float BoardReturnDelay = 3;  // The last blows of a wave play out first.
constexpr int FirstLevelWithOffer = 3;

struct CabinetShape {
  Vec2 size;
  float anchoredY;
};
// After the first, the second and the third slot upgrade.
constexpr std::array<CabinetShape, RunLimits::SlotUpgrades> CabinetShapes{
    {{{1285, 850}, 150}, {{1285, 1050}, 200}, {{1550, 1050}, 200}}};

// Grows a frame from one paying row to two.
void OpenFrame(Ref<RectTransform> frame, Ease heightEase) {
  Tween::LocalMoveY(frame, 0, UpgradeSeconds).SetEase(Ease::OutQuint);
  // The height is animated from what it is now, and the width is read afresh at each step, so a
  // change of width in the meantime is kept.
  Tween::Value(frame, frame->SizeDelta().y, 440, UpgradeSeconds, [frame](float height) {
    frame->SetSizeDelta({frame->SizeDelta().x, height});
  }).SetEase(heightEase);
}

void ScaleItems(const std::vector<Ref<BaseItem>>& items, float scale) {
  for (const Ref<BaseItem>& item : items) {
    if (item) Tween::Scale(item->GetTransform(), scale, 0.25f);
  }
}

}  // namespace

void SlotMachineController::Initialize(GamePlayEconomyController& economyController, StageController& stageController,
                                       const GamePlaySaveData* saveData) {
  _stageController = stageController;
  _spinSound = &Load<AudioClip>("Sounds/SlotMachine/SpinLoop");
  _soundService = Resolve<ISoundService>();
  _tutorialService = Resolve<ITutorialService>();
  _economyController = economyController;
  economyController.OnSlotUpgradeCounterChanged.Subscribe(this, &SlotMachineController::OnSlotUpgradeCounterChanged);
  economyController.OnCurrencyChanged.Subscribe(this, &SlotMachineController::ShowNextChargeRate);

  spinButton->OnClick.Subscribe(this, &SlotMachineController::SpinButtonClick);
  slowDownButton->OnClick.Subscribe(this, &SlotMachineController::SlowDown);
  pushBackButton->OnClick.Subscribe(this, &SlotMachineController::PushBack);
  energyRvButton->OnClick.Subscribe(this, &SlotMachineController::EnergyRv);

  spinButtonAutoHold->isAutoSpinEnabled = stageController.level > 1;
  holdForAutoSpinText->SetActive(spinButtonAutoHold->isAutoSpinEnabled);

  // The spin controller is set up first, because the saved upgrade count is then replayed through
  // the same handler as a purchase, and that handler calls into it.
  spinController->Initialize(*items, economyController, saveData);
  if (saveData != nullptr) OnSlotUpgradeCounterChanged(saveData->slotUpgradeCount);
}

void SlotMachineController::OnSlotUpgradeCounterChanged(int counter) {
  // Counts outside 0 to RunLimits::SlotUpgrades are ignored, which also keeps the index into
  // CabinetShapes in range. The two calls below take the count plus one.
  if (counter < 0 || counter > RunLimits::SlotUpgrades) return;
  SlotUpgradeAnimation(counter + 1);
  spinController->ChangeFirstRowState(counter + 1);
  if (ActiveRows(counter).size() > 1) {
    OpenFrame(secondFrame, Ease::OutQuad);
    OpenFrame(secondFrameMask, Ease::OutQuint);
  }
}

void SlotMachineController::SlotUpgradeAnimation(int upgradeLevel) {
  if (upgradeLevel < 2) return;
  // With one upgrade bought, `upgradeLevel` is 2 and index 0 gives 1285 by 850 at height 150.
  // Level 1 means no upgrade, and has returned above.
  const CabinetShape& shape = CabinetShapes.at(static_cast<std::size_t>(upgradeLevel - 2));
  Tween::SizeDelta(slotMachineBgRect, shape.size, UpgradeSeconds).SetEase(Ease::OutQuint);
  Tween::AnchorPosY(slotMachineBgRect, shape.anchoredY, UpgradeSeconds).SetEase(Ease::OutQuint);
}

void SlotMachineController::ChangeGamePlayState(bool isPlaying) {
  WithdrawLesson();
  _jackpotCts.Cancel();
  _energyRvWatched = false;
  _isTutorialActive = false;
  // Two flags, since OnLevelFailedOrComplete drops `_isPlaying` alone; `_isBattlePhase` keeps the
  // phase for OnRevive to go back to.
  _isBattlePhase = _isPlaying = isPlaying;
  // Carried energy is handed over once: the exchange sets it to zero, so the next battle starts
  // empty unless more has been carried. A board phase starts at zero and leaves the carried amount
  // alone.
  _spinEnergy = isPlaying ? std::exchange(_carriedEnergy, 0.0f) : 0;
  UpdateSpinEnergyUI();

  energyRvButton->interactable = isPlaying;
  if (isPlaying) {
    BeginBattle();
  } else {
    EndBattle();
  }
  PlaceItemsOnSpawnerForGamePlayChange(isPlaying);

  spinEnergyTransform->GetObject().SetActive(_tutorialService->GetTutorialStep() != TutorialStep::Spin);
  spinButton->interactable = isPlaying;
  Tween::ScaleX(spinButton->GetTransform(), isPlaying ? 1 : 0, 0.2f).SetDelay(0.1f);
  Tween::ScaleX(spinButtonBgTransform, isPlaying ? SocketScaleX : 0, SwitchSeconds);
}

void SlotMachineController::BeginBattle() {
  if (StoredLevel() >= FirstLevelWithOffer) SlideOffer(true);
  StopAutoSpin();
  Tween::Scale(GetTransform(), 1, SwitchSeconds);
  _spinEnergyMultiplier = EnergyMultiplier(_economyController->GetCurrentEnergyCounter());
  Tween::Fade(secondFrameGlass, 0.65f, SwitchSeconds);
  CheckTutorial();  // May speed the charge up.
  // Has to follow CheckTutorial to show the final rate. Two upgrades give 1.05 * 1.05 = 1.1025,
  // which times 0.18 reads "0.20/s" if the tutorial changes nothing.
  spinEnergyMultiplierText->text = ChargeRateText(_spinEnergyMultiplier);
  spinController->ChangeGamePlayState(true);
  ExplainAutoSpinOnce();
}

void SlotMachineController::EndBattle() {
  SlideOffer(false);
  ShowNextChargeRate();
  Tween::Scale(GetTransform(), BoardScale, SwitchSeconds).SetDelay(BoardReturnDelay);
  Tween::Fade(secondFrameGlass, 0, SwitchSeconds).SetDelay(BoardReturnDelay).OnComplete(this, [this] {
    // Reads `_isPlaying` when the fade ends, 3.35 s later, and not at the switch, so a battle that
    // has begun by then is not turned off.
    spinController->ChangeGamePlayState(_isPlaying);
  });
}

void SlotMachineController::OnLevelFailedOrComplete() {
  _isPlaying = false;
  _jackpotCts.Cancel();
  WithdrawLesson();  // Its hints would outlive the scene.
}

void SlotMachineController::OnRevive() {
  StopAutoSpin();
  // A run that failed in battle resumes; in a board phase the flag stays false.
  _isPlaying = _isBattlePhase;
}

void SlotMachineController::StopAutoSpin() {
  spinButtonAutoHold->isAutoSpinActive = false;
  spinButtonAutoHold->ChangeButtonVisual();
}

// Spins shuffle the items; after the battle each goes back to where the player put it.
Task SlotMachineController::PlaceItemsOnSpawnerForGamePlayChange(bool isPlaying) {
  // The start of a battle takes the snapshot and nothing more; the board phase after it restores
  // from it.
  if (isPlaying) _itemsOnStartOfBattle = ItemsInSlots();
  // An empty list means that no battle has taken a snapshot yet, as ItemsInSlots adds an entry
  // even for an empty slot.
  if (isPlaying || _itemsOnStartOfBattle.empty()) co_return;

  co_await Delay(2000ms);
  ScaleItems(_itemsOnStartOfBattle, 0);
  // The quarter second matches the shrink in ScaleItems, so the items change slots while they have
  // no size.
  co_await Delay(250ms);
  const std::vector<Ref<SlotController>> slots = spinController->AllSlots();
  // Both lists come from AllSlots, so this relies on its order and number staying the same through
  // the battle. A null entry empties its slot.
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->SetItem(_itemsOnStartOfBattle[i], false);
  ScaleItems(_itemsOnStartOfBattle, 1);
}

std::vector<Ref<BaseItem>> SlotMachineController::ItemsInSlots() const {
  std::vector<Ref<BaseItem>> held;
  for (const Ref<SlotController>& slot : spinController->AllSlots()) held.push_back(slot->GetItem());
  return held;
}

bool SlotMachineController::HasItemOnSlotMachine() const {
  return std::ranges::any_of(ItemsInSlots(), [](Ref<BaseItem> item) { return static_cast<bool>(item); });
}

bool SlotMachineController::HasAttackItemOnSlotMachine() const {
  // Empty slots come as null, so the item is tested before its data is read.
  return std::ranges::any_of(ItemsInSlots(),
                             [](Ref<BaseItem> item) { return item && IsAttack(item->activeData->targetType); });
}

const std::vector<Ref<ColumnController>>& SlotMachineController::GetColumns() const {
  return spinController->GetColumns();
}

// Read from the stored preferences, with 1 when nothing is stored, and not from the stage;
// BeginBattle decides on the offer with this level.
int SlotMachineController::StoredLevel() { return Preferences().GetInt(PreferenceKeys::PlayerLevel, 1); }

}  // namespace game
