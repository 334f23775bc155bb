/*
 * Converts between world and screen by way of the size of the view at the point's depth.
 */
#include "engine/scene/Camera.h"

#include <cmath>

namespace engine {

Ref<Camera> Camera::Main() { return AllLive().empty() ? nullptr : AllLive().front(); }

Vec2 Camera::ViewSize(float depth) const {
  // The height follows from the field of view and the width from the screen's proportions: at 60
  // degrees and depth 10, about 11.5 high.
  return ScreenSize * (2 * depth * std::tan(glm::radians(fieldOfView) / 2) / ScreenSize.y);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 local = GetTransform().WorldToLocal(point);
  // In the camera's own plane the view has no size to divide by.
  if (std::abs(local.z) < 1e-6f) return {ScreenSize * 0.5f, 0};
  return {(Vec2(local) / ViewSize(local.z) + 0.5f) * ScreenSize, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return GetTransform().LocalToWorld({(Vec2(point) / ScreenSize - 0.5f) * ViewSize(point.z), point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 direction{(point / ScreenSize - 0.5f) * ViewSize(1), 1};
  return {GetTransform().Position(), GetTransform().Rotation() * glm::normalize(direction)};
}

}  // namespace engine
