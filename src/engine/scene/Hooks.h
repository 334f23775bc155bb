// Calls the components' hooks for the world, each at its proper time. Internal to the engine.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Hooks {
 public:
  // Runs the creation, enable or disable hook that the component's present state calls for.
  void Refresh(Component& component);
  static void NotifyDestroyed(Component& component);

  // Between the two, refreshes are put off. They nest.
  void BeginBuild() { ++_buildDepth; }
  void EndBuild();

  // With `within` set, only the components on that object and below it run.
  void RunStart(const Transform* within);
  void RunUpdate(float dt, const Transform* within);
  void RunSimulate(float dt, const Transform* within);
  void RunLateUpdate(float dt, const Transform* within);

 private:
  struct PhaseList {
    Component::Phase phase;
    std::vector<Ref<Component>> components;
  };

  void Enlist(Component& component);
  template <class Call>
  void Run(PhaseList& list, const Transform* within, Call call);

  PhaseList _start{Component::Start, {}};
  PhaseList _update{Component::Update, {}};
  PhaseList _simulate{Component::Simulate, {}};
  PhaseList _lateUpdate{Component::LateUpdate, {}};
  int _buildDepth = 0;
  std::vector<Ref<Component>> _postponed;
};

}  // namespace engine
