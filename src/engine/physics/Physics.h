// Queries on the colliders' present poses, and the physics phase of the frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

constexpr std::uint32_t LayerMask(int layer) { return 1U << static_cast<unsigned>(layer); }

class Physics {
 public:
  // The nearest collider on any layer, however far. None for a zero direction.
  static Ref<Collider> Raycast(Ray ray);
  // The colliders that reach into the sphere, in the order in which they became live.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask);

  // Moves the falling bodies, then reports trigger contacts.
  void Step(float dt);

 private:
  friend class TriggerVolume;

  std::vector<Ref<TriggerVolume>> _triggers;
};

}  // namespace engine
