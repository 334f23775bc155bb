/*
 * Cuts a convex polygon by one half-plane after another, keeping each corner's atlas point in step
 * with its position. A rectangle becomes four such cuts and a picture's reach eight. A polygon
 * that is cut away wholly has no corners left, and later cuts leave it so.
 */
#include "platform/render/Polygon.h"

#include <algorithm>

namespace platform {

void Polygon::Keep(HalfPlane side) {
  const auto beyond = [&](const Corner& corner) { return glm::dot(corner.position, side.normal) - side.limit; };
  if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return beyond(corner) <= 0; })) return;

  const Polygon whole = *this;
  _count = 0;
  // One step can write two corners, so it needs room for both.
  for (std::size_t i = 0; i < whole._count && _count + 2 <= MostCorners; ++i) {
    const Corner& from = whole._corners[i];
    const Corner& to = whole._corners[(i + 1) % whole._count];
    if (beyond(from) <= 0) _corners[_count++] = from;
    if ((beyond(from) <= 0) != (beyond(to) <= 0)) {
      // Exactly one end is beyond, so the divisor is not zero: with -3 at `from` and 1 at `to`, t
      // is 0.75.
      const float t = beyond(from) / (beyond(from) - beyond(to));
      _corners[_count++] = {glm::mix(from.position, to.position, t), glm::mix(from.source, to.source, t)};
    }
  }
}

void Polygon::Keep(Rect area) {
  if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return area.Contains(corner.position); })) return;
  Keep(HalfPlane{{1, 0}, area.max.x});
  Keep(HalfPlane{{-1, 0}, -area.min.x});
  Keep(HalfPlane{{0, 1}, area.max.y});
  Keep(HalfPlane{{0, -1}, -area.min.y});
}

void Polygon::KeepWithin(Rect place, std::span<const float, 8> reach) {
  constexpr float Diagonal = 0.70710678f;
  constexpr std::array<Vec2, 8> Directions{Vec2(1, 0),  Vec2(Diagonal),  Vec2(0, 1),  Vec2(-Diagonal, Diagonal),
                                           Vec2(-1, 0), Vec2(-Diagonal), Vec2(0, -1), Vec2(Diagonal, -Diagonal)};
  const Vec2 center = place.Center();
  const Vec2 half = place.Size() / 2.0f;
  if (half.x == 0 || half.y == 0) return;
  for (std::size_t i = 0; i < Directions.size(); ++i) {
    // Within the place, a point p is at (p - center) / half.
    const Vec2 normal = Directions[i] / half;
    // With a place from x = 10 to 30 and a reach of 0.5 to the right, the normal is 0.1 and the
    // limit 0.5 + 2, which keeps x <= 25.
    Keep(HalfPlane{normal, reach[i] + glm::dot(center, normal)});
  }
}

}  // namespace platform
