// The HUD along the top of the screen, its three panels, and the fade.
#pragma once

#include "content/scenes/Stage.h"
#include "game/hud/UIController.h"

namespace content {

// The bar at the top, with the coin animator.
UIController& BuildHud(const Stage& stage);

// Adds to stage.overlay, in front of what is there: build it last.
void BuildPanels(const Stage& stage, UIController& hud);

}  // namespace content
