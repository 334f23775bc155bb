/*
 * Assembles the game scene: each section is built on the shared stage, and its controller is
 * passed on to the sections that need it. GamePlayController comes last and receives the
 * controllers that run the level. The order of the calls sets both what is available and what is
 * drawn in front.
 */
#include "content/scenes/Battlefield.h"
#include "content/scenes/BoardControlsSection.h"
#include "content/scenes/FirstRunSection.h"
#include "content/scenes/HudSection.h"
#include "content/scenes/ReelsSection.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/SlotMachineSection.h"
#include "content/scenes/TraySection.h"
#include "game/board/BoardStateController.h"
#include "game/economy/CoinAnimator.h"
#include "game/flow/GamePlayController.h"

namespace content {

// Where two sections share a place on the stage, the later is drawn in front.
void BuildGameScene() {
  const Stage stage = BuildStage();
  // Before the reels and the board controls, since both take the tray.
  ItemSpawnController& tray = BuildTray(stage).tray;
  const ReelsSection reels = BuildReels(stage, tray);
  SlotMachineController& slotMachine = BuildSlotMachine(stage, reels);

  BoardUIController& boardControls = BuildBoardControls(stage, tray);
  boardControls.howtoPlayUI = BuildHowToPlay(stage);
  // Needs the frame that BuildReels returned, because the lesson puts its spotlight inside it.
  boardControls.frameAndHealthBarTutorial = BuildFrameLesson(stage, reels.secondFrame);
  auto& boardSlide = stage.boardPanel.GetObject().AddComponent<BoardStateController>();
  boardSlide.rectTransform = stage.boardPanel;

  // After the slot machine, whose jackpot banner and energy offer share stage.hud. The panels
  // follow the two tutorials on stage.overlay and so cover them.
  UIController& hud = BuildHud(stage);
  BuildPanels(stage, hud);
  // Dereferences hud.coinAnimator, which BuildHud has set by then.
  const BattlefieldSection field = BuildBattlefield(stage, *hud.coinAnimator);

  auto& flow = GameObject::Create("GamePlay").AddComponent<GamePlayController>();
  flow.cameraController = field.cameraController;
  flow.playerController = field.player;
  flow.boardStateController = boardSlide;
  flow.slotMachineController = slotMachine;
  flow.boardUIController = boardControls;
  flow.stageController = field.stageController;
  flow.uiController = hud;
  flow.wallEffects = field.breakableWall;
}

}  // namespace content
