// The rigid-body simulation. It costs nothing while no body falls. Internal to the engine.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/RigidBody.h"

namespace engine {

class FallingBodies {
 public:
  static constexpr float StepSeconds = 0.02f;

  FallingBodies();
  ~FallingBodies();

  // The body joins at the next step, with the pose and the shape that it has then.
  void Add(RigidBody& body) { _joining.emplace_back(body); }
  void Remove(RigidBody& body);
  void Step(float dt);

 private:
  struct Simulation;

  std::vector<Ref<RigidBody>> _joining;
  std::unique_ptr<Simulation> _simulation;
};

}  // namespace engine
