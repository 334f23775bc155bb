/*
 * Samples the straight line at even steps and adds a parabolic offset to each point.
 */
#include "game/core/ParabolicPath.h"

namespace game {

std::vector<Vec3> CreateParabolicPath(Vec3 startLocal, Vec3 endLocal, float height, float width, int points) {
  std::vector<Vec3> path;
  for (int i = 0; i <= points; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(points);
    // The factor is 0 at both ends, 0.75 at a quarter and 1 midway. `points` must be at least 1,
    // as `t` divides by it.
    path.push_back(Lerp(startLocal, endLocal, t) + Vec3(width, height, 0) * (4 * t * (1 - t)));
  }
  return path;
}

}  // namespace game
