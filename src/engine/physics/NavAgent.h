// Walks its object in a straight line across an open, level field.
#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

class NavAgent : public Component {
 public:
  float speed = 1;                      // Units a second, reached at once.
  bool isStopped = false;               // Pauses the walk and keeps the path.
  bool updateRotation = true;           // Faces the way it walks.
  Rect field{Vec2(-1e6f), Vec2(1e6f)};  // The x and z that it cannot leave.

  // Where it stands, until one is set.
  Vec3 Destination() const { return _hasDestination ? _destination : GetTransform().Position(); }
  // It arrives exactly, and keeps its own height.
  void SetDestination(Vec3 destination);
  // Ends the walk; the destination can still be read.
  void ResetPath() { _hasPath = false; }
  // Until it is set to zero again, the agent moves with this velocity, stopped or not, instead of walking.
  void SetVelocity(Vec3 velocity) { _velocity = velocity; }

 private:
  void OnSimulate(float dt) override;

  Vec3 _destination{0};
  Vec3 _velocity{0};
  bool _hasDestination = false;
  bool _hasPath = false;
};

}  // namespace engine
