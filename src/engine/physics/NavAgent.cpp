/*
 * Moves the transform by the set velocity or else by one stride towards the destination, and
 * clamps the result to the field.
 */
#include "engine/physics/NavAgent.h"

namespace engine {
namespace {

// The field's y range bounds the world's z; the height passes through.
Vec3 Confine(Vec3 point, const Rect& field) {
  return {glm::clamp(point.x, field.min.x, field.max.x), point.y, glm::clamp(point.z, field.min.y, field.max.y)};
}

}  // namespace

void NavAgent::SetDestination(Vec3 destination) {
  _destination = Confine(destination, field);
  _hasDestination = true;
  _hasPath = true;
}

void NavAgent::OnSimulate(float dt) {
  Transform& transform = GetTransform();
  const Vec3 position = transform.Position();
  if (_velocity != Vec3(0)) {
    transform.SetPosition(Confine(position + Vec3(_velocity.x, 0, _velocity.z) * dt, field));
    return;
  }
  if (!_hasPath || isStopped) return;
  const Vec3 goal{_destination.x, position.y, _destination.z};
  const float distance = glm::distance(position, goal);
  const float stride = speed * dt;
  // At the goal there is no direction to face and nothing to divide by.
  if (distance == 0 || stride <= 0) return;
  // A stride of 0.5 over a distance of 2 covers a quarter of the way.
  transform.SetPosition(Confine(stride >= distance ? goal : position + (goal - position) * (stride / distance), field));
  if (updateRotation) transform.SetRotation(LookRotation(goal - position));
}

}  // namespace engine
