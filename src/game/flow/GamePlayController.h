// Drives one attempt at a level: wires the scene's controllers together, switches them between the board phase and
// the battle, hands spin results to the items, and keeps the saved run up to date.
#pragma once

#include "game/board/SpinResult.h"
#include "game/data/GamePlaySaveData.h"
#include "game/economy/GamePlayEconomyController.h"

namespace game {

class BoardStateController;
class BoardUIController;
class BreakableWall;
class CameraController;
class ILocalSaveService;
class PlayerController;
class SlotMachineController;
class StageController;
class UIController;

// Its creation hook must be the scene's last.
class GamePlayController : public Component {
 public:
  Ref<CameraController> cameraController;
  Ref<PlayerController> playerController;
  Ref<BoardStateController> boardStateController;
  Ref<SlotMachineController> slotMachineController;
  Ref<BoardUIController> boardUIController;
  Ref<StageController> stageController;
  Ref<UIController> uiController;
  Ref<BreakableWall> wallEffects;

  // In the battle phase, which a won or lost level does not leave.
  bool IsPlaying() const { return _isPlaying; }
  GamePlayEconomyController& Economy() { return _economyController; }
  // The run as it would be saved now.
  GamePlaySaveData CurrentRun() const;

 private:
  void OnCreate() override;
  void OnLateUpdate(float dt) override;
  void Initialize();
  void ChangeBoardControlState(bool isPlaying);

  void OnPlayButtonClick();
  void OnStageComplete();
  void OnLevelComplete();
  void OnStageFailed();
  void OnRevived();
  void ChangeOnBoard() { _boardChanged = true; }

  std::optional<GamePlaySaveData> GetGamePlaySave() const;
  void SaveCurrentGamePlayStatus();
  void DeleteSaveData();

  // These two are in SpinDispatch.cpp.
  void OnSpinResult(const PaidItems& items, float spinPower);
  void UseAttackItems(const PaidItems& attackItems, float spinPower);

  GamePlayEconomyController _economyController;
  Ref<ILocalSaveService> _localSaveService;
  bool _isPlaying = false;
  bool _isRunOver = false;  // Won, or lost and not revived: coins that land late must not save it again.
  bool _boardChanged = false;
};

}  // namespace game
