// The planks at the foot of the screen, and the tray of items that lies on their upper half.
#pragma once

#include "content/scenes/Stage.h"
#include "game/board/ItemSpawnController.h"

namespace content {

struct TraySection {
  ItemSpawnController& tray;
};

// Call it before anything else is put on the shelf, since the planks cover all of it.
TraySection BuildTray(const Stage& stage);

}  // namespace content
