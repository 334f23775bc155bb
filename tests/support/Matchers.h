// Matchers for the engine's value types.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace engine {

// For vectors: EXPECT_THAT(position, IsNear(Vec3(1, 2, 3), 0.01f)).
MATCHER_P2(IsNear, expected, tolerance, "") {
  for (int i = 0; i < arg.length(); ++i) *result_listener << (i == 0 ? "which is " : ", ") << arg[i];
  return glm::distance(arg, expected) <= tolerance;
}

}  // namespace engine
