// A convex piece of a picture. Masks, fills, gleams and progress rims are all made by cutting one.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/render/Prelude.h"

namespace platform {

// The points p with dot(p, normal) <= limit.
struct HalfPlane {
  Vec2 normal;
  float limit;
};

class Polygon {
 public:
  // Each cut adds a corner at most: four of a mask, and a few of an effect.
  static constexpr std::size_t MostCorners = 12;

  struct Corner {
    Vec2 position;
    Vec2 source;  // In the atlas.
  };

  Polygon(Rect place, Rect source)
      : _corners{{{place.min, source.min},
                  {{place.max.x, place.min.y}, {source.max.x, source.min.y}},
                  {place.max, source.max},
                  {{place.min.x, place.max.y}, {source.min.x, source.max.y}}}} {}

  std::span<Corner> Corners() { return {_corners.data(), _count}; }
  std::span<const Corner> Corners() const { return {_corners.data(), _count}; }

  void Keep(HalfPlane side);
  void Keep(Rect area);
  // Cuts away what lies beyond a picture's reach (see Patch) when the picture covers `place`.
  void KeepWithin(Rect place, std::span<const float, 8> reach);

 private:
  std::array<Corner, MostCorners> _corners;
  std::size_t _count = 4;
};

}  // namespace platform
