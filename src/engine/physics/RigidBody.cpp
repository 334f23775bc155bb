/*
 * Gathers pushes until the simulation takes them, and joins or leaves it with the body's state.
 */
#include "engine/physics/RigidBody.h"

#include <utility>

#include "engine/physics/FallingBodies.h"
#include "engine/scene/World.h"

namespace engine {

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == std::exchange(_kinematic, kinematic) || !IsLive()) return;
  kinematic ? OnDisable() : OnEnable();
}

void RigidBody::AddForce(Vec3 acceleration) {
  // An acceleration of 50 adds 1 unit a second; calls before the same step add up.
  if (!_kinematic) _pendingVelocity += acceleration * FallingBodies::StepSeconds;
}

void RigidBody::AddTorque(Vec3 acceleration) {
  if (!_kinematic) _pendingSpin += acceleration * FallingBodies::StepSeconds;
}

void RigidBody::OnEnable() {
  if (!_kinematic) World::Current().Get<FallingBodies>().Add(*this);
}

void RigidBody::OnDisable() {
  // Otherwise an unused push would act on the next fall.
  _pendingVelocity = _pendingSpin = Vec3(0);
  World::Current().Get<FallingBodies>().Remove(*this);
}

}  // namespace engine
