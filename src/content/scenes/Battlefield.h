// The section of the game scene in which the fighting happens: field, wall, gauges, waves and the camera's rig.
#pragma once

#include "content/scenes/Stage.h"
#include "game/battle/StageController.h"

namespace content {

struct BattlefieldSection {
  StageController& stageController;
  PlayerController& player;
  BreakableWall& breakableWall;
  CameraController& cameraController;
  RectTransform& healthGauge;  // The health bar with its icon.
};

BattlefieldSection BuildBattlefield(const Stage& stage, CoinAnimator& coinAnimator);

}  // namespace content
