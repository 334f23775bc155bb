// The arc along which thrown things fly.
#pragma once

#include <vector>

#include "game/core/Prelude.h"

namespace game {

// `points` + 1 waypoints from start to end. Midway they lie `height` above the straight line and `width` along +x.
std::vector<Vec3> CreateParabolicPath(Vec3 startLocal, Vec3 endLocal, float height, float width, int points);

}  // namespace game
