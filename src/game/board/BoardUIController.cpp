/*
 * Runs the board phase from its four buttons. ChangeGamePlayState switches between board and
 * battle; on the way back it has the tray dealt, then the tutorial checked. Purchases go through
 * the economy controller, whose currency signal refreshes prices and button states while the board
 * is up. Initialize must come first, since the other methods use the services and controllers it
 * stores.
 */
#include "game/board/BoardUIController.h"

#include "game/board/EnergyRate.h"
#include "game/board/ItemSpawnController.h"
#include "game/board/SlotMachineController.h"
#include "game/board/TutorialStep.h"
#include "game/data/RunLimits.h"
#include "game/economy/GamePlayEconomyController.h"
#include "game/services/ISoundService.h"
#include "game/services/ITutorialService.h"

namespace game {
namespace {

// A new tray has grown to its size by then, so a hint can point at it.
constexpr float TraySettleSeconds = 0.65f;

}  // namespace

void BoardUIController::Initialize(GamePlayEconomyController& economyController,
                                   SlotMachineController& slotMachineController, const GamePlaySaveData* saveData) {
  _soundService = Resolve<ISoundService>();
  _tutorialService = Resolve<ITutorialService>();
  _economyController = economyController;
  _slotMachineController = slotMachineController;
  itemSpawnController->Initialize(economyController, saveData);
  upgradeButton->OnClick.Subscribe(this, &BoardUIController::Upgrade);
  rollButton->OnClick.Subscribe(this, &BoardUIController::Roll);
  energyButton->OnClick.Subscribe(this, &BoardUIController::Energy);
  playButton->OnClick.Subscribe(this, &BoardUIController::Play);
  // Reads prices from the economy controller, so it must follow the assignment above.
  UpdateUIStates();
}

std::vector<Ref<BaseItem>> BoardUIController::GetItemsOnSpawner() const { return itemSpawnController->GetItemsInRow(); }

void BoardUIController::ChangeGamePlayState(bool isPlaying) {
  // Off in both directions; BeginBoardPhase turns it on again after four seconds.
  playButton->interactable = false;
  _isPlaying = isPlaying;
  itemSpawnController->ClearItemsOnSpawner();
  if (isPlaying) {
    // Prices are not refreshed during a battle; BeginBoardPhase subscribes again and refreshes
    // them once to catch up.
    _economyController->OnCurrencyChanged.Unsubscribe(this, &BoardUIController::OnCurrencyChanged);
  } else {
    BeginBoardPhase();
  }

  const int step = _tutorialService->GetTutorialStep();
  const bool finished = step == ITutorialService::Finished;
  // The slot upgrade appears with its own lesson, the energy button only at a phase change after
  // that lesson is done.
  energyButton->GetObject().SetActive(finished || step > TutorialStep::Upgrade);
  upgradeButton->GetObject().SetActive(finished || step >= TutorialStep::Upgrade);

  // Three seconds match the wait before BoardStateController slides the panel back. The first load
  // has no battle to return from, so nothing waits.
  const float delay = isPlaying || _initialLoad ? 0 : 3;
  for (const Ref<Button>& button : {playButton, upgradeButton, rollButton, energyButton}) {
    const float size = button == playButton || button == upgradeButton ? LargeButtonScale : 1;
    Tween::Scale(button->GetTransform(), isPlaying ? 0 : size, 0.2f).SetDelay(delay);
  }
  // Cleared last, because both BeginBoardPhase and the delay above read it.
  _initialLoad = false;
}

void BoardUIController::BeginBoardPhase() {
  _isRowBought = false;
  Tween::DelayedCall(this, 4, [this] { playButton->interactable = true; });
  // At the first step the how-to page comes up instead, and its tap deals the tray.
  if (_tutorialService->GetTutorialStep() == TutorialStep::PlaceFirst) {
    OpenHowToPlay();
  } else {
    Tween::DelayedCall(this, _initialLoad ? 0 : 3.25f, [this] { DealTray(); });
  }
  _economyController->OnCurrencyChanged.Subscribe(this, &BoardUIController::OnCurrencyChanged);
  UpdateUIStates();
}

// The buttons are back a little before the tray is dealt, and a row bought in between must not be thrown away.
void BoardUIController::DealTray() {
  if (!_isRowBought) itemSpawnController->SpawnItem();
  // Also waits when the row was bought, since this check is what locks the board and shows the
  // step.
  CheckTutorial(TraySettleSeconds);
}

bool BoardUIController::AcceptPress() {
  // The sound plays even for a press that is then refused.
  _soundService->PlaySound(SoundTypeEnum::ButtonNeutral);
  return !_isPlaying;
}

void BoardUIController::Roll() {
  if (!AcceptPress()) return;
  // The run's first ten coins must still be there for the lesson about re-rolling.
  const int step = _tutorialService->GetTutorialStep();
  if (step != ITutorialService::Finished && step < TutorialStep::Roll) return;
  // The economy call decides whether the purchase goes through; a refusal leaves the tray as it is
  // and only gives a heavy vibration.
  if (!_economyController->Roll()) return Vibrate(HapticImpact::Heavy);
  Vibrate(HapticImpact::Light);
  itemSpawnController->SpawnItem();
  _isRowBought = true;
  CompleteStep(TutorialStep::Roll, TraySettleSeconds);
}

void BoardUIController::Upgrade() {
  if (!AcceptPress()) return;
  if (!_economyController->UpgradeSlot()) return Vibrate(HapticImpact::Heavy);
  CompleteStep(TutorialStep::Upgrade, 0.65f);
  Vibrate(HapticImpact::Light);
}

void BoardUIController::Energy() {
  if (AcceptPress()) Vibrate(_economyController->Energy() ? HapticImpact::Light : HapticImpact::Heavy);
}

void BoardUIController::Play() {
  if (!AcceptPress() || TutorialRefusesPlay()) return;
  if (!_slotMachineController->HasItemOnSlotMachine()) return ShowWarning("Slot machine can not be empty!");
  if (!_slotMachineController->HasAttackItemOnSlotMachine()) return ShowWarning("You have to place an attack item!");
  // The step advances before the signal goes out, so a listener that leads to ChangeGamePlayState
  // reads the new step when it chooses which buttons to show.
  CompleteStep(TutorialStep::Play, 0);
  OnPlayButtonClick();
  Vibrate(HapticImpact::Light);
}

void BoardUIController::ShowWarning(std::string text) {
  const Ref<Label> label = slotMachineIsEmptyFloatingText;
  label->text = std::move(text);
  // Must come before the position is read: taken in mid-flight, it would become the new resting
  // place and the label would creep upwards with each warning.
  _floatingTextSequence.Kill(true);
  const Vec2 rest = label->GetRect().AnchoredPosition();
  // Fades in over one second while rising for 2.5, and fades out from 2.1 to 2.9 seconds.
  _floatingTextSequence = Sequence::Create(this)
                              .Join(Tween::Fade(label, 1, 1))
                              .Join(Tween::AnchorPosY(label->GetRect(), 600, 2.5f))
                              .Insert(2.1f, Tween::Fade(label, 0, 0.8f))
                              .SetEase(Ease::OutExpo)
                              .OnComplete(this, [label, rest] { label->GetRect().SetAnchoredPosition(rest); });
  Vibrate(HapticImpact::Heavy);
}

void BoardUIController::OnCurrencyChanged() {
  UpdateUIStates();
  // Has to follow the refresh, which would enable the re-roll whenever it can be paid; the coins
  // are meant for the upgrade in this step.
  if (_tutorialService->GetTutorialStep() == TutorialStep::Upgrade) rollButton->interactable = false;
}

void BoardUIController::UpdateUIStates() {
  const GamePlayEconomyController& economy = *_economyController;
  // At the limit there is no further price to show, so the cost is not asked for.
  if (economy.GetCurrentSlotUpgradeCounter() == RunLimits::SlotUpgrades) {
    ShowSoldOut(*upgradeButton, *upgradeCostText, *upgradeCoinIcon);
  } else {
    ShowPrice(*upgradeButton, *upgradeCostText, economy.GetCurrentSlotUpgradeCost());
  }
  // Comes after the branches above, as they set the flag it reads.
  HighlightUpgradeButton(upgradeButton->interactable);

  ShowPrice(*rollButton, *rollCostText, economy.GetCurrentRollCost());

  if (economy.GetCurrentEnergyCounter() == RunLimits::EnergyUpgrades) {
    ShowSoldOut(*energyButton, *energyCostText, *energyCoinIcon);
  } else {
    ShowPrice(*energyButton, *energyCostText, economy.GetCurrentEnergyCost());
  }
  energyMultiplierText->text = ChargeRateText(EnergyMultiplier(economy.GetCurrentEnergyCounter()));
}

void BoardUIController::ShowPrice(Button& button, Label& text, int price) const {
  // Having exactly the price is enough: 10 coins pay for 10, 9 do not.
  button.interactable = _economyController->GetCurrency() >= price;
  text.text = std::to_string(price);
  text.color = button.interactable ? activeColor : inactiveColor;
}

void BoardUIController::ShowSoldOut(Button& button, Label& text, GameObject& coinIcon) const {
  coinIcon.SetActive(false);
  button.interactable = false;
  text.text = "MAX";
  text.color = inactiveColor;
  // Moves the text to its anchor, now that the coin beside it is hidden.
  text.GetRect().SetAnchoredPosition({0, 0});
}

void BoardUIController::HighlightUpgradeButton(bool toggleOn) {
  // The loop never ends by itself, so it is killed even when the highlight stays on; the shine
  // then restarts from 0.
  _upgradeButtonHighlightTween.Kill();
  upgradeButtonMaterial->shineLocation = 0;
  if (!toggleOn) return;
  _upgradeButtonHighlightTween =
      Tween::Field(this, upgradeButtonMaterial, &Material::shineLocation, 1, 1.5f).SetLoops(Tween::Forever);
}

}  // namespace game
