#include "content/templates/ProjectilePose.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr float BoardDistance = 85;  // From the camera; up to here it keeps its size.
constexpr float Growth = 0.65f;      // 0 leaves the perspective alone, and 1 cancels it.
constexpr float Flattening = 0.85f;  // The share of its heading's depth that is taken out.

}  // namespace

void ProjectilePose::OnLateUpdate(float /*dt*/) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Transform& model = GetTransform();
  const Vec3 sight = model.Position() - camera->GetTransform().Position();
  const float distance = glm::length(sight);
  model.SetLocalScale(size * std::pow(std::max(distance / BoardDistance, 1.0f), Growth));
  if (profile == Profile::Free) return;

  const Vec3 away = sight / distance;
  const Quat unposed = model.Parent()->Rotation() * turn;
  const Vec3 heading = unposed * Vec3(0, 0, 1);
  const Vec3 up = profile == Profile::Flat ? -away : unposed * Vec3(0, 1, 0);
  model.SetRotation(LookRotation(heading - Flattening * glm::dot(heading, away) * away, up));
}

}  // namespace content
