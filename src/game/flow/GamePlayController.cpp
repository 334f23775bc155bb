/*
 * Restores the run, then lets the other controllers' signals drive it: Play starts a wave, a
 * cleared wave leads back to the board, and a won or lost level deletes the save. Saves go through
 * SaveCurrentGamePlayStatus, which writes the whole run afresh from CurrentRun unless `_isRunOver`
 * is set. CurrentRun reads the player, the stage and the board, so these must be initialized
 * before the first save.
 */
#include "game/flow/GamePlayController.h"

#include <algorithm>
#include <utility>

#include "engine/device/AudioClip.h"
#include "game/battle/BreakableWall.h"
#include "game/battle/CameraController.h"
#include "game/battle/StageController.h"
#include "game/board/BoardStateController.h"
#include "game/board/BoardUIController.h"
#include "game/board/ColumnController.h"
#include "game/board/ItemSpawnController.h"
#include "game/board/SlotMachineController.h"
#include "game/data/PreferenceKeys.h"
#include "game/data/RunLimits.h"
#include "game/flow/Launcher.h"
#include "game/hud/UIController.h"
#include "game/items/SlotController.h"
#include "game/services/ILocalSaveService.h"
#include "game/services/ISoundService.h"
#include "game/services/ITutorialService.h"

namespace game {
namespace {

void PlayClip(std::string_view path) { Resolve<ISoundService>()->PlaySound(&Load<AudioClip>(path)); }

// An empty slot gives a default entry, which stands for "no item" in the save.
BoardItemSave EntryFor(const Ref<BaseItem>& item) {
  return item ? BoardItemSave{&item->GetConfigData(), item->activeData->level} : BoardItemSave{};
}

}  // namespace

void GamePlayController::OnCreate() {
  MatchFrameRateToDisplay();
  _localSaveService = Resolve<ILocalSaveService>();
  Initialize();
  // The controllers hear of the board phase only after this hook has returned. Until then
  // `_isPlaying` has its initial value, false.
  Tween::DelayedCall(this, 0.05f, [this] { ChangeBoardControlState(false); });
}

void GamePlayController::Initialize() {
  std::optional<GamePlaySaveData> savedRun = GetGamePlaySave();
  // Until the tutorial is finished, a saved run is dropped from the store and from memory, so each
  // start of the scene begins a new run.
  if (Resolve<ITutorialService>()->GetTutorialStep() != ITutorialService::Finished) {
    DeleteSaveData();
    savedRun.reset();
  }
  // Points into a local of this method, so it is good only during the calls below. A controller
  // that needs the data later has to copy it.
  const GamePlaySaveData* saveData = savedRun ? &*savedRun : nullptr;
  // The economy comes first, because the controllers below are handed it and may read its balance
  // and counters while they set up.
  _economyController.Initialize(saveData);
  stageController->Initialize(_economyController, saveData);
  boardUIController->Initialize(_economyController, *slotMachineController, saveData);
  slotMachineController->Initialize(_economyController, *stageController, saveData);
  uiController->Initialize(_economyController, *stageController, *playerController, *slotMachineController);
  playerController->Initialize(saveData);

  boardUIController->OnPlayButtonClick.Subscribe(this, &GamePlayController::OnPlayButtonClick);
  stageController->OnStageComplete.Subscribe(this, &GamePlayController::OnStageComplete);
  uiController->OnRevived.Subscribe(this, &GamePlayController::OnRevived);
  stageController->OnLevelComplete.Subscribe(this, &GamePlayController::OnLevelComplete);
  playerController->OnStageFailed.Subscribe(this, &GamePlayController::OnStageFailed);
  slotMachineController->OnSpinButtonResult.Subscribe(this, &GamePlayController::OnSpinResult);
  boardUIController->itemSpawnController->changeOnBoard.Subscribe(this, &GamePlayController::ChangeOnBoard);
  // Every purchase ends in AddCurrency and so is saved at once. The subscription follows the
  // Initialize calls, since the save reads the controllers that they set up.
  _economyController.OnCurrencyChanged.Subscribe(this, &GamePlayController::SaveCurrentGamePlayStatus);
}

void GamePlayController::ChangeBoardControlState(bool isPlaying) {
  // Set before the others are told, so that one that asks IsPlaying during its change gets the new
  // phase.
  _isPlaying = isPlaying;
  boardStateController->ChangeGamePlayState(isPlaying);
  boardUIController->ChangeGamePlayState(isPlaying);
  slotMachineController->ChangeGamePlayState(isPlaying);
  uiController->ChangeGamePlayState(isPlaying);
}

void GamePlayController::OnPlayButtonClick() {
  SaveCurrentGamePlayStatus();
  ChangeBoardControlState(true);
  stageController->SendWaveEnemies();
  cameraController->SwitchCamera(true);
  PlayClip("Sounds/Level/StageStart");
}

void GamePlayController::OnStageComplete() {
  SaveCurrentGamePlayStatus();
  ChangeBoardControlState(false);
  cameraController->SwitchCamera(false);
  playerController->OnStageFinished();
  PlayClip("Sounds/Level/StageComplete");
}

void GamePlayController::OnLevelComplete() {
  // Set before anyone is told of the win: a coin change caused by one of the calls below would
  // otherwise write the deleted run again.
  _isRunOver = true;
  DeleteSaveData();
  uiController->OnLevelComplete();
  playerController->OnLevelFinished();
  slotMachineController->OnLevelFailedOrComplete();
  PlayClip("Sounds/Level/LevelComplete");
}

void GamePlayController::OnStageFailed() {
  // Comes first for the same reason as after a win. The deletion is not final, as a revival saves
  // the run anew.
  _isRunOver = true;
  DeleteSaveData();
  uiController->OnLevelFailed();
  stageController->OnStageFailed();
  wallEffects->DemolishAllWall();
  slotMachineController->OnLevelFailedOrComplete();
  PlayClip("Sounds/Level/LevelFail");
}

void GamePlayController::OnRevived() {
  // Has to be cleared before the save, which does nothing while it is set. The check for a cleared
  // wave comes last, so that if it completes the wave, the handlers find the run open again.
  _isRunOver = false;
  SaveCurrentGamePlayStatus();
  stageController->CompleteWaveIfCleared();
}

// A swap or a merge reports a change while an item is still on its way, so the board is saved once the frame's moves
// are over. A drop in the frame of Play is saved by Play itself, before the wave counter moves on.
void GamePlayController::OnLateUpdate(float /*dt*/) {
  // The exchange stands first in the condition, so the flag is cleared during a battle too, and a
  // change reported then does not cause a save in the next board phase.
  if (std::exchange(_boardChanged, false) && !_isPlaying) SaveCurrentGamePlayStatus();
}

GamePlaySaveData GamePlayController::CurrentRun() const {
  // The designators must follow the order in which the struct declares its fields. The coins are
  // capped as in AddCurrency: 99,999,990 with a reward of 50 on its way are saved as 100,000,000.
  GamePlaySaveData run{
      .playerHealth = playerController->GetCurrentHealth(),
      .currentStage = stageController->stage,
      // A chest on its way has been earned, and is not lost if the game is left before it pays.
      .currency = std::min(_economyController.GetCurrency() + stageController->RewardOnItsWay(), RunLimits::Coins),
      .energyUpgradeCount = _economyController.GetCurrentEnergyCounter(),
      .slotUpgradeCount = _economyController.GetCurrentSlotUpgradeCounter(),
      .rollCount = _economyController.GetCurrentRollCounter()};
  for (const Ref<ColumnController>& column : slotMachineController->GetColumns()) {
    BoardItemsSave& saved = run.items.emplace_back();
    // Empty slots are written as well, so that an item's index in the list remains its row.
    for (const Ref<SlotController>& slot : column->GetSlots()) saved.items.push_back(EntryFor(slot->GetItem()));
  }
  // EntryFor would turn a null into an empty entry, which this list must not hold, so
  // GetItemsOnSpawner has to give real items only.
  for (const Ref<BaseItem>& item : boardUIController->GetItemsOnSpawner()) run.itemsOnSpawner.push_back(EntryFor(item));
  return run;
}

std::optional<GamePlaySaveData> GamePlayController::GetGamePlaySave() const {
  // Asked first because having no saved run is normal, while FromJson logs an error for a text
  // that it cannot parse.
  if (!_localSaveService->HasKey(PreferenceKeys::SavedRun)) return std::nullopt;
  return GamePlaySaveData::FromJson(_localSaveService->Load(PreferenceKeys::SavedRun, ""),
                                    Load<ItemsScriptable>(ItemsScriptable::Path));
}

void GamePlayController::SaveCurrentGamePlayStatus() {
  if (!_isRunOver) _localSaveService->Save(PreferenceKeys::SavedRun, CurrentRun().ToJson());
}

void GamePlayController::DeleteSaveData() { _localSaveService->DeleteKey(PreferenceKeys::SavedRun); }

}  // namespace game
