// Shapes that rays, overlaps, triggers and the pointer can find. Only live colliders count.
#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/scene/Listed.h"

namespace engine {

// Sizes are in the object's local units; its layer and tag are the object's.
class Collider : public Listed<Collider> {
 public:
  Vec3 center{0};

  // The distance to the surface along a ray whose direction is normalised. None if it misses or starts inside.
  virtual std::optional<float> Raycast(Ray ray) const = 0;
  // From a world point to the shape; 0 inside it.
  virtual float DistanceTo(Vec3 point) const = 0;

  Vec3 WorldCenter() const { return GetTransform().LocalToWorld(center); }
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  std::optional<float> Raycast(Ray ray) const override;
  float DistanceTo(Vec3 point) const override;
  float WorldRadius() const;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

  std::optional<float> Raycast(Ray ray) const override;
  float DistanceTo(Vec3 point) const override;
  Vec3 WorldHalfSize() const;
};

// A box that reports the sphere colliders that come to touch it: also those that are inside when it is enabled, and
// those that it passed between two frames.
class TriggerVolume : public BoxCollider {
 public:
  Signal<Collider&> OnTriggerEnter;

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;
  void Detect();

  Vec3 _lastCenter{0};
  std::vector<Ref<Collider>> _inside;
};

}  // namespace engine
