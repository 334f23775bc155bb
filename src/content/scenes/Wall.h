// The wall on the field, and its two gauges on the machine.
#pragma once

#include "content/kit/Prelude.h"
#include "game/battle/PlayerController.h"

namespace content {

// From tower to tower, in world units: what the items' pages measure their areas against.
inline constexpr float WallWidth = 66;

// At the world's origin, along x.
PlayerController& BuildWall(CameraController& cameraController);

// Fills `parent`, wires them to the player, and returns the health gauge.
RectTransform& BuildWallGauges(RectTransform& parent, PlayerController& player);

}  // namespace content
