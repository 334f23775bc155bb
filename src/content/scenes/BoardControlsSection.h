// The four buttons of the board phase.
#pragma once

#include "content/scenes/Stage.h"
#include "game/board/BoardUIController.h"

namespace content {

// Adds to stage.shelf, in front of the tray. The caller wires the tutorial's overlays.
BoardUIController& BuildBoardControls(const Stage& stage, ItemSpawnController& tray);

}  // namespace content
