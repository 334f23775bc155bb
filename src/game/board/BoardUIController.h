// The board phase's controls: the three purchases and Play, the tray's refills, and the board's half of the tutorial.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class BaseDraggableObject;
class BaseItem;
class FrameAndHealthBarTutorial;
class GamePlayEconomyController;
class HowtoPlayUI;
class ISoundService;
class ITutorialService;
class ItemSpawnController;
class SlotMachineController;
struct GamePlaySaveData;

class BoardUIController : public Component {
 public:
  // The resting scale of Play and of the slot upgrade; the other two rest at 1.
  static constexpr float LargeButtonScale = 1.25f;

  // Play was accepted.
  Signal<> OnPlayButtonClick;

  Color activeColor;  // Of a price that can be paid.
  Color inactiveColor;
  Ref<Label> slotMachineIsEmptyFloatingText;
  Ref<Button> upgradeButton;
  std::shared_ptr<Material> upgradeButtonMaterial;
  Ref<Label> upgradeCostText;
  Ref<GameObject> upgradeCoinIcon;
  Ref<Button> rollButton;
  Ref<Label> rollCostText;
  Ref<Button> energyButton;
  Ref<Label> energyCostText;
  Ref<GameObject> energyCoinIcon;
  Ref<Label> energyMultiplierText;
  Ref<Button> playButton;
  Ref<ItemSpawnController> itemSpawnController;
  Ref<HowtoPlayUI> howtoPlayUI;
  Ref<FrameAndHealthBarTutorial> frameAndHealthBarTutorial;

  // `saveData` is null for a fresh run.
  void Initialize(GamePlayEconomyController& economyController, SlotMachineController& slotMachineController,
                  const GamePlaySaveData* saveData);
  void ChangeGamePlayState(bool isPlaying);
  std::vector<Ref<BaseItem>> GetItemsOnSpawner() const;

 private:
  void Upgrade();
  void Roll();
  void Energy();
  void Play();
  // Plays the button sound, and says whether the buttons work now.
  bool AcceptPress();

  void BeginBoardPhase();
  void DealTray();
  void OnCurrencyChanged();
  void UpdateUIStates();
  void ShowPrice(Button& button, Label& text, int price) const;
  void ShowSoldOut(Button& button, Label& text, GameObject& coinIcon) const;
  void HighlightUpgradeButton(bool toggleOn);
  void ShowWarning(std::string text);

  // The rest is in BoardTutorial.cpp.
  void OpenHowToPlay();
  void OnTapToStart();
  // Says whether the tutorial's step forbids a battle, and draws the eye to what it wants instead.
  bool TutorialRefusesPlay();
  void CompleteStep(int step, float delayOfNext);
  // Locks the board, and shows the present step after `delay` seconds.
  void CheckTutorial(float delay);
  void ShowStep(int step);
  void TeachDrag(int column, int row);
  void TeachRoll();
  void TeachItemPage();
  void PointAt(const Component& target, Vec2 handOffset, std::string text, float delay);

  void DisableAllSlotsForTutorial();
  void EnableAllSlotsForTutorial();
  void ToggleItemDraggableForTutorial(bool skipFirst, bool isDraggable);
  void StopListeningTo(BaseDraggableObject& item);
  void OnUnDraggableHold();
  void OnUnDraggableHoldSecondPhase();
  void OnUnDraggableHoldForClick(BaseDraggableObject& sender);
  void OnItemPlacedForTutorial(BaseDraggableObject& sender);
  void OnItemReleasedForTutorial(BaseDraggableObject& sender);

  Ref<GamePlayEconomyController> _economyController;
  Ref<SlotMachineController> _slotMachineController;
  Ref<ISoundService> _soundService;
  Ref<ITutorialService> _tutorialService;
  bool _isPlaying = false;
  bool _initialLoad = true;   // Until the scene's first phase change.
  bool _isRowBought = false;  // A re-roll in this board phase has dealt the tray.
  Tween _upgradeButtonHighlightTween;
  Tween _upgradeButtonTween;
  Tween _floatingTextSequence;
  Tween _pendingStep;
};

}  // namespace game
