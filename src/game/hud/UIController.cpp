/*
 * Connects the battle, the economy and the slot machine to the HUD's labels and panels. Initialize
 * stores the controllers and makes the subscriptions, so the other handlers depend on it. A
 * finished level opens one of the two end panels, whose buttons lead to a scene reload or to a
 * revive. Once a reload has begun, _isLeaving turns the end panels' buttons into no-ops.
 */
#include "game/hud/UIController.h"

#include "game/battle/StageController.h"
#include "game/board/RewardedOffer.h"
#include "game/board/SlotMachineController.h"
#include "game/data/PreferenceKeys.h"
#include "game/economy/CoinAnimator.h"
#include "game/economy/GamePlayEconomyController.h"
#include "game/hud/Backdrop.h"
#include "game/hud/EndPanelUI.h"
#include "game/hud/SettingsMenuUI.h"
#include "game/hud/WaveProgressUI.h"
#include "game/services/ISoundService.h"
#include "game/services/ITutorialService.h"
#include "game/services/analytics/AnalyticsExtensions.h"

namespace game {
namespace {

constexpr float PanelDelay = 0.5f;
// Serves as both the length of the fade and the wait before the load, so the screen is covered
// when the scene changes. As Seconds, its count() is 0.4.
constexpr Seconds FadeOutTime = 400ms;

}  // namespace

void UIController::Initialize(GamePlayEconomyController& economyController, StageController& stageController,
                              PlayerController& playerController, SlotMachineController& slotMachineController) {
  // The scene starts under the full transaction colour, which then fades away.
  CloseTransaction();
  _economyController = economyController;
  _stageController = stageController;
  _playerController = playerController;
  _slotMachineController = slotMachineController;

  economyController.OnCurrencyChanged.Subscribe(this, &UIController::OnCurrencyChanged);
  stageController.OnLastEnemySpawned.Subscribe(this, [this] { waveProgressUI->SetProgressBar(1); });
  stageController.OnEnemySpawned.Subscribe(waveProgressUI.Get(), &WaveProgressUI::SetProgressBar);
  ShowCurrency();
  levelText->text = fmt::format("Level {}", stageController.level);

  // The empty callback leaves the menu's restart button, if it has one, without a subscriber.
  settingsMenu->Initialize(Resolve<ISoundService>(), {});
  settingsButton->OnClick.Subscribe(this, &UIController::OpenSettings);
  failPanel->Initialize([this] { TryAgain(); }, [this] { OfferRevive(); });
  winPanel->Initialize([this] { NextLevelButtonClickedAction(); }, stageController.currentChapterLevel,
                       stageController.maxChapterLevel);
}

void UIController::ChangeGamePlayState(bool isPlaying) {
  // Only the end of play matters here: the bar empties and the text moves to the stage's current
  // wave.
  if (isPlaying) return;
  waveProgressUI->ResetProgressBar();
  waveText->text = _stageController->GetWaveProgressText();
}

void UIController::OnLevelComplete() {
  settingsMenu->Dismiss();
  winPanel->OpenSuccessPanel(PanelDelay);
  confetti->Play();
}

void UIController::OnLevelFailed() {
  settingsMenu->Dismiss();
  failPanel->OpenFailPanel(PanelDelay);
}

void UIController::OnCurrencyChanged(Ref<Transform> source) {
  if (!source) return ShowCurrency();
  // The coin starts three units in front of its source, and the label is left to the animator's
  // callback. ShowCurrency reads the balance at that moment, so with several coins under way it
  // shows the current total, not a stale one.
  coinAnimator->SpawnCoinAtWorldPosition(source->Position() + 3.0f * source->Forward(), [this] { ShowCurrency(); });
}

void UIController::ShowCurrency() { currencyText->text = std::to_string(_economyController->GetCurrency()); }

void UIController::OpenSettings() {
  // Until the tutorial is finished, a press on the settings button does nothing.
  if (Resolve<ITutorialService>()->GetTutorialStep() == ITutorialService::Finished) settingsMenu->OpenSettingsPanel();
}

void UIController::TryAgain() {
  // Ignores a second press during the fade, and one on a panel that is already shrinking after a
  // revive. Either would report the same failure again or reload a level that goes on.
  if (_isLeaving || !failPanel->IsOpen()) return;
  const LevelEventArgs attempt{.LevelNum = _stageController->level,
                               .AttemptNum = Preferences().GetInt(PreferenceKeys::AttemptCount, 1)};
  // Sent before the reload, while the stage still holds the data of this attempt.
  AnalyticsExtensions::Fire(attempt, LevelEventTypeEnum::Fail, WaveExtras(*_stageController));
  ReloadScene(SoundTypeEnum::ButtonNegative);
}

void UIController::NextLevelButtonClickedAction() {
  if (!_isLeaving) ReloadScene(SoundTypeEnum::ButtonNeutral);
}

Task UIController::ReloadScene(SoundTypeEnum sound) {
  // Set before the wait, so presses during the fade find it. Nothing here resets it.
  _isLeaving = true;
  OpenTransaction(FadeOutTime.count());
  co_await Delay(FadeOutTime);
  // Loads the active scene again by its index, for a retry and for the next level alike.
  World::Current().LoadScene(World::Current().ActiveScene().index);
  Resolve<ISoundService>()->PlaySound(sound);
}

void UIController::OpenTransaction(float duration) {
  ShowBackdrop(*levelTransactionImage, levelTransactionColor, duration);
}

void UIController::CloseTransaction() {
  // Image and colour are set at once, so the fade starts from full cover even if the image was
  // inactive or clear.
  levelTransactionImage->GetObject().SetActive(true);
  levelTransactionImage->color = levelTransactionColor;
  HideBackdrop(*levelTransactionImage, 0.25f);
}

void UIController::OfferRevive() {
  if (_isLeaving || !failPanel->IsOpen()) return;
  OfferForReward("revive_rv", *_stageController, [this] { Revive(); });
}

void UIController::Revive() {
  // Checked again, since a reload may have begun between the offer and its reward.
  if (_isLeaving) return;
  _playerController->OnReviveSuccess();
  _stageController->OnReviveRwSuccess(*pushBackIcon);
  _slotMachineController->OnRevive();
  failPanel->CloseFailPanel();
  // Raised last, when the controllers have handled the revive and the panel is closing.
  OnRevived();
}

}  // namespace game
