/*
 * Measures rays and distances against spheres and boxes, and finds the spheres that a moving
 * trigger box meets. Box tests turn the problem into the box's own axes, where rays and trigger
 * sweeps share one line test. A trigger is on the list in Physics only while it is live, and keeps
 * its last centre and contacts from one detection to the next.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics/Physics.h"

namespace engine {
namespace {

struct Span {
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
};

// Where the line origin + t * direction is inside a box around zero.
std::optional<Span> Cross(Vec3 halfSize, Vec3 origin, Vec3 direction) {
  Span span;
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to these two faces the division would fail; the line lies between them everywhere
    // or nowhere. A zero direction inside the box therefore leaves the span infinite.
    if (std::abs(direction[axis]) < 1e-9f) {
      if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
      continue;
    }
    // With half size 1, origin -3 and direction 2, middle is 1.5 and reach 0.5: inside from t = 1
    // to t = 2.
    const float middle = -origin[axis] / direction[axis];
    const float reach = halfSize[axis] / std::abs(direction[axis]);
    span = {std::max(span.enter, middle - reach), std::min(span.leave, middle + reach)};
  }
  if (span.enter > span.leave) return std::nullopt;
  return span;
}

}  // namespace

float SphereCollider::WorldRadius() const {
  const Vec3 scale = glm::abs(GetTransform().WorldScale());
  return radius * std::max({scale.x, scale.y, scale.z});
}

std::optional<float> SphereCollider::Raycast(Ray ray) const {
  const Vec3 toCenter = WorldCenter() - ray.origin;
  const float along = glm::dot(toCenter, ray.direction);
  // Squared radius less the squared distance from centre to line. For a centre 5 ahead and 3 aside
  // and radius 5: 25 - (34 - 25) = 16, so the hit is at 5 - 4 = 1.
  const float halfChordSquared = WorldRadius() * WorldRadius() - (glm::dot(toCenter, toCenter) - along * along);
  if (halfChordSquared <= 0) return std::nullopt;
  const float distance = along - std::sqrt(halfChordSquared);
  return distance > 0 ? std::optional(distance) : std::nullopt;
}

float SphereCollider::DistanceTo(Vec3 point) const {
  return std::max(glm::distance(point, WorldCenter()) - WorldRadius(), 0.0f);
}

Vec3 BoxCollider::WorldHalfSize() const { return glm::abs(size * GetTransform().WorldScale()) / 2.0f; }

std::optional<float> BoxCollider::Raycast(Ray ray) const {
  const Vec3 halfSize = WorldHalfSize();
  if (halfSize.x * halfSize.y * halfSize.z == 0) return std::nullopt;
  const Quat toLocal = glm::conjugate(GetTransform().Rotation());
  // Only the rotation is undone, not the scale, so the result stays in world units.
  const auto span = Cross(halfSize, toLocal * (ray.origin - WorldCenter()), toLocal * ray.direction);
  return span && span->enter > 0 ? std::optional(span->enter) : std::nullopt;
}

float BoxCollider::DistanceTo(Vec3 point) const {
  const Vec3 local = glm::conjugate(GetTransform().Rotation()) * (point - WorldCenter());
  // Axes on which the point is within the box count as 0. Half size 1 and local (4, 5, 0) leave
  // (3, 4, 0), a distance of 5.
  return glm::length(glm::max(glm::abs(local) - WorldHalfSize(), 0.0f));
}

void TriggerVolume::OnEnable() {
  BoxCollider::OnEnable();
  // Without this reset, the first sweep would start where the trigger was last live, and old
  // contacts would not be reported again.
  _lastCenter = WorldCenter();
  _inside.clear();
  World::Current().Get<Physics>()._triggers.emplace_back(this);
}

void TriggerVolume::OnDisable() {
  BoxCollider::OnDisable();
  std::erase(World::Current().Get<Physics>()._triggers, Ref(this));
}

void TriggerVolume::Detect() {
  const Quat toLocal = glm::conjugate(GetTransform().Rotation());
  const Vec3 from = std::exchange(_lastCenter, WorldCenter());
  const std::vector<Ref<Collider>> wereInside = std::exchange(_inside, {});
  for (Collider* collider : AllLive()) {
    const auto* sphere = dynamic_cast<const SphereCollider*>(collider);
    if (sphere == nullptr) continue;
    // Seen from the box, the sphere has travelled the box's way backwards.
    const auto span = Cross(WorldHalfSize() + sphere->WorldRadius(), toLocal * (sphere->WorldCenter() - from),
                            toLocal * (from - _lastCenter));
    // t = 0 is the trigger's last centre and t = 1 its present one. A trigger at rest has an
    // infinite span for spheres it touches, which passes too.
    if (span && span->enter <= 1 && span->leave >= 0) _inside.emplace_back(collider);
  }
  // Walks a copy, because a handler that switches the trigger off and on clears the list.
  for (const Ref<Collider>& collider : std::vector(_inside)) {
    if (!IsLive() || !collider->IsLive()) continue;  // An earlier contact may have switched either off.
    if (std::ranges::find(wereInside, collider) == wereInside.end()) OnTriggerEnter(*collider);
  }
}

}  // namespace engine
