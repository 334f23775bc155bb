// A box that can fall and tumble onto the ground (y 0) and onto other falling bodies.
#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

// Takes its shape from the BoxCollider on its object, and falls through everything while that is disabled.
// Its pose is its transform's; while it falls, the simulation writes position and rotation every frame.
class RigidBody : public Component {
 public:
  // A kinematic body, which is how one starts, stays where its transform is and touches nothing.
  bool IsKinematic() const { return _kinematic; }
  void SetKinematic(bool kinematic);

  // Accelerates a falling body, whatever its mass, for one physics step of 0.02 s.
  void AddForce(Vec3 acceleration);
  // The same for its spin, in radians a second squared about the world's axes.
  void AddTorque(Vec3 acceleration);

 private:
  friend class FallingBodies;

  void OnEnable() override;
  void OnDisable() override;

  bool _kinematic = true;
  Vec3 _pendingVelocity{0};
  Vec3 _pendingSpin{0};
};

}  // namespace engine
