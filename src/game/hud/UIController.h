// The HUD: coins, level and wave, the three panels with what their buttons do, and the fade that hides a reload.
#pragma once

#include "engine/graphics/ParticleSystem.h"
#include "game/hud/SafeAreaBehaviour.h"

namespace game {

class CoinAnimator;
class FailPanelUI;
class GamePlayEconomyController;
class PlayerController;
class SettingsMenuUI;
class SlotMachineController;
class StageController;
class SuccessPanelUI;
class WaveProgressUI;
enum class SoundTypeEnum;

class UIController : public SafeAreaBehaviour {
 public:
  // A revive has been carried out.
  Signal<> OnRevived;

  Ref<RectTransform> pushBackIcon;  // Where a revive's wind comes from.
  Ref<Button> settingsButton;
  Ref<Label> currencyText;
  Ref<Label> levelText;
  Ref<Label> waveText;
  Ref<Image> levelTransactionImage;
  Color levelTransactionColor;
  Ref<CoinAnimator> coinAnimator;
  Ref<ParticleSystem> confetti;
  Ref<SettingsMenuUI> settingsMenu;
  Ref<FailPanelUI> failPanel;
  Ref<SuccessPanelUI> winPanel;
  Ref<WaveProgressUI> waveProgressUI;

  void Initialize(GamePlayEconomyController& economyController, StageController& stageController,
                  PlayerController& playerController, SlotMachineController& slotMachineController);
  void ChangeGamePlayState(bool isPlaying);
  void OnLevelComplete();
  void OnLevelFailed();

  void OpenTransaction(float duration);
  void CloseTransaction();

 private:
  void OnCurrencyChanged(Ref<Transform> source);
  void ShowCurrency();
  void OpenSettings();
  void TryAgain();
  void NextLevelButtonClickedAction();
  Task ReloadScene(SoundTypeEnum sound);
  void OfferRevive();
  void Revive();

  Ref<GamePlayEconomyController> _economyController;
  Ref<StageController> _stageController;
  Ref<PlayerController> _playerController;
  Ref<SlotMachineController> _slotMachineController;
  bool _isLeaving = false;  // The fade before a reload has begun.
};

}  // namespace game
