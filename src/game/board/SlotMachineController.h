// The slot machine as the rest of the game sees it: its phases and upgrades, the spin cycle, the spin energy with the
// two skills that it buys, and the tutorial's lessons about them.
#pragma once

#include <string>
#include <vector>

#include "game/board/SpinResult.h"

namespace game {

class AutoSpinTutorialController;
class ColumnController;
class GamePlayEconomyController;
class ITutorialService;
class SlotMachineEffects;
class SpinButtonAnimation;
class SpinButtonHoldController;
class SpinController;
class StageController;
struct GamePlaySaveData;

class SlotMachineController : public Component {
 public:
  static constexpr int PushBackCost = 7;
  static constexpr int SlowDownCost = 4;
  static constexpr int OfferedEnergy = 15;
  static constexpr float BoardScale = 1.15f;    // The machine's, while it is being loaded; in battle it is 1.
  static constexpr float SocketScaleX = 1.25f;  // Of the spin button's background, in battle.
  static constexpr float OfferHiddenX = -300;   // Anchored; the energy offer shows at 0.

  // When the reels have stopped in a battle that is still on, with the spin power.
  Signal<const PaidItems&, float> OnSpinButtonResult;

  const ItemsScriptable* items = nullptr;
  Ref<SpinController> spinController;
  Ref<Button> spinButton;
  Ref<SpinButtonHoldController> spinButtonAutoHold;
  Ref<SpinButtonAnimation> spinButtonAnimation;
  Ref<Transform> spinButtonBgTransform;
  Ref<GameObject> holdForAutoSpinText;
  Ref<Button> slowDownButton;
  Ref<Button> pushBackButton;
  Ref<RectTransform> secondFrame;
  Ref<RectTransform> secondFrameMask;
  Ref<Image> secondFrameGlass;
  Ref<Image> spinEnergyFill;
  Ref<Label> spinEnergyText;
  Ref<Label> spinEnergyMultiplierText;
  Ref<Transform> spinEnergyTransform;
  Ref<Transform> spinEnergyRvEffect;  // Rests, inactive, at its parent's origin.
  Ref<Transform> spinEnergyIcon;
  Ref<Button> energyRvButton;
  Ref<RectTransform> slotMachineBgRect;
  Ref<RectTransform> slowIcon;
  Ref<RectTransform> pushbackIcon;
  Ref<SlotMachineEffects> slotMachineEffects;
  Ref<AutoSpinTutorialController> autoSpinTutorialController;

  // `saveData` is null for a fresh run.
  void Initialize(GamePlayEconomyController& economyController, StageController& stageController,
                  const GamePlaySaveData* saveData);
  void ChangeGamePlayState(bool isPlaying);
  // Stops spins and charging without leaving the phase.
  void OnLevelFailedOrComplete();
  // Takes the battle up again. If the wall fell after the wave was cleared, the machine stays out of battle.
  void OnRevive();

  bool HasItemOnSlotMachine() const;
  bool HasAttackItemOnSlotMachine() const;
  const std::vector<Ref<ColumnController>>& GetColumns() const;

  // From an accepted spin until the pause after its result is over.
  bool IsSpinning() const { return _isSpinning; }
  float SpinEnergy() const { return _spinEnergy; }

  void HalfPressButton();
  void HoldSpinButton();

 private:
  static int StoredLevel();

  void OnSlotUpgradeCounterChanged(int counter);
  void SlotUpgradeAnimation(int upgradeLevel);
  void BeginBattle();
  void EndBattle();
  void StopAutoSpin();
  std::vector<Ref<BaseItem>> ItemsInSlots() const;
  Task PlaceItemsOnSpawnerForGamePlayChange(bool isPlaying);

  void SpinButtonClick();
  Task Spin();

  void OnUpdate(float dt) override;
  void UpdateSpinEnergyUI();
  void ShowNextChargeRate();
  void SlowDown();
  void PushBack();
  bool PayForSkill(int cost, int lessonStep);
  void EnergyRv();
  void DeliverOfferedEnergy();
  void SlideOffer(bool shown);

  void CheckTutorial();
  Task PointAtSpinButton();
  void NoteSpinForTutorial();
  Task ShakeSpinButton(std::chrono::milliseconds delay);
  Task TeachSkill(int cost, Ref<Button> button, std::string text);
  void EndLesson();
  void WithdrawLesson();
  void ExplainAutoSpinOnce();
  void HoldBattle(bool held);

  Ref<GamePlayEconomyController> _economyController;
  Ref<StageController> _stageController;
  Ref<ISoundService> _soundService;
  Ref<ITutorialService> _tutorialService;
  const AudioClip* _spinSound = nullptr;

  bool _isBattlePhase = false;
  bool _isPlaying = false;  // In the battle phase, with the level neither lost nor won.
  bool _isSpinning = false;
  bool _spinFreeze = false;  // No spins and no charging while something is being explained.
  // Column by column, with an empty entry for an empty slot. Empty until the first battle.
  std::vector<Ref<BaseItem>> _itemsOnStartOfBattle;

  float _spinEnergy = 0;
  float _spinEnergyMultiplier = 1;
  int _oldSpinEnergy = 0;  // The whole number last shown.
  bool _energyRvWatched = false;
  float _carriedEnergy = 0;  // Paid for by an offer whose reward came after its battle.

  bool _isTutorialActive = false;  // The first spin was taught in this battle.
  bool _isLessonShowing = false;
  bool _isAutoHoldAlreadyWatched = false;
  CancellationSource _spinButtonCts;
  CancellationSource _jackpotCts;  // A spin that ends with its battle pays nothing, and shows no jackpot.
  CancellationSource _lessonCts;
};

}  // namespace game
