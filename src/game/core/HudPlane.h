// Finds the place on the interface that covers a point of the field.
#pragma once

#include "game/core/Prelude.h"

namespace game {

// On the main camera's line of sight to `worldPosition`, at a depth that is `element`'s distance from the camera.
inline Vec3 ProjectToHudPlane(Vec3 worldPosition, const Transform& element) {
  const Camera& camera = *Camera::Main();
  const Vec2 screenPoint = camera.WorldToScreenPoint(worldPosition);
  return camera.ScreenToWorldPoint({screenPoint, glm::distance(camera.GetTransform().Position(), element.Position())});
}

}  // namespace game
