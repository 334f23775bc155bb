// The bare geometry of one shape: shared corner points and the triangles between them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Shape;

struct Surface {
  using Triangle = std::array<std::uint32_t, 3>;

  std::vector<Vec3> points;         // model space
  std::vector<float> heights;       // for each point: 0 at the shape's bottom, 1 at its top
  std::vector<Triangle> triangles;  // cross(b - a, c - a) points outwards; none is degenerate
};

Surface Tessellate(const Shape& shape);

}  // namespace engine
