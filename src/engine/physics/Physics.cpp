/*
 * Answers queries by testing each live collider in turn, and steps the bodies before the triggers,
 * so that these see the new poses.
 */
#include "engine/physics/Physics.h"

#include <limits>

#include "engine/physics/FallingBodies.h"

namespace engine {

Ref<Collider> Physics::Raycast(Ray ray) {
  // The colliders' ray tests need a unit direction for their distances to be comparable.
  ray.direction = Normalized(ray.direction);
  if (ray.direction == Vec3(0)) return {};
  Collider* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (Collider* collider : Collider::AllLive()) {
    const std::optional<float> distance = collider->Raycast(ray);
    if (!distance || *distance >= nearestDistance) continue;
    nearest = collider;
    nearestDistance = *distance;
  }
  return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Collider::AllLive()) {
    if ((LayerMask(collider->GetObject().layer) & layerMask) != 0 && collider->DistanceTo(center) <= radius) {
      found.emplace_back(collider);
    }
  }
  return found;
}

void Physics::Step(float dt) {
  World::Current().Get<FallingBodies>().Step(dt);
  // Handlers may enable or disable triggers, which changes the list; hence the copy and the check
  // that each is still live.
  for (const Ref<TriggerVolume>& trigger : std::vector(_triggers)) {
    if (trigger && trigger->IsLive()) trigger->Detect();
  }
}

}  // namespace engine
