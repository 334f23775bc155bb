#include "platform/render/HelperShare.h"

#include <numeric>

namespace platform {
namespace {

float AreaWithin(const Rect& rect, Vec2 pixels) {
  const Vec2 size = glm::max(glm::min(rect.max, pixels) - glm::max(rect.min, Vec2(0)), Vec2(0));
  return size.x * size.y;
}

}  // namespace

std::vector<bool> HelperShare(std::span<const long> triangles, std::span<const std::optional<Rect>> areas,
                              Vec2 pixels) {
  const auto total = static_cast<float>(std::accumulate(triangles.begin(), triangles.end(), 0L));
  std::vector<bool> isLent(triangles.size(), false);
  std::optional<Rect> held;
  long lent = 0;
  while (static_cast<float>(lent) < total / 2) {
    const bool mayGrow = static_cast<float>(lent) < LeastHelperShare * total;
    std::optional<std::size_t> best;
    float leastGrowth = 0;
    const float heldArea = held ? AreaWithin(*held, pixels) : 0;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
      if (isLent[i] || triangles[i] <= 0 || static_cast<float>(lent + triangles[i]) > MostHelperShare * total) {
        continue;
      }
      const float growth = areas[i] ? AreaWithin(held ? Union(*held, *areas[i]) : *areas[i], pixels) - heldArea : 0;
      if (!best || growth < leastGrowth || (growth == leastGrowth && triangles[i] > triangles[*best])) {
        best = i;
        leastGrowth = growth;
      }
    }
    if (!best || (!mayGrow && leastGrowth > 0)) break;
    isLent[*best] = true;
    lent += triangles[*best];
    if (areas[*best]) held = held ? Union(*held, *areas[*best]) : *areas[*best];
  }
  return isLent;
}

}  // namespace platform
