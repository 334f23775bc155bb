/*
 * Decides when a component's hooks run. A refresh compares the state a component should have with
 * the one it has, calls the hooks for the difference and lists it for its phases. Each phase then
 * walks its own list and afterwards drops what no longer belongs there. While a build is open,
 * refreshes are only noted, and its end carries them out.
 */
#include "engine/scene/Hooks.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Hooks::Refresh(Component& component) {
  if (_buildDepth > 0) {
    _postponed.emplace_back(component);
    return;
  }
  const GameObject& object = component.GetObject();
  // Marked before the call, so a refresh from inside the hook does not create it twice. A disabled
  // component is created too.
  if (object.IsActiveInHierarchy() && !std::exchange(component._created, true)) {
    Guarded([&] { component.OnCreate(); });
  }
  // Read after the creation hook, which may have changed either value.
  const bool live = component._enabled && object.IsActiveInHierarchy();
  if (live == std::exchange(component._live, live)) return;
  // Switching off needs no counterpart: the lists drop the component after their next pass.
  if (live) Enlist(component);
  Guarded([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Hooks::NotifyDestroyed(Component& component) {
  if (std::exchange(component._live, false)) Guarded([&] { component.OnDisable(); });
  if (component._created) Guarded([&] { component.OnDestroy(); });
}

void Hooks::EndBuild() {
  // Builds nest; only the outermost end releases the refreshes.
  if (--_buildDepth > 0) return;
  // The list is taken first, since a hook may open a build and postpone more. Duplicates do no
  // harm, as a second refresh finds nothing changed.
  for (const Ref<Component>& component : std::exchange(_postponed, {})) {
    if (component) Refresh(*component);
  }
}

void Hooks::Enlist(Component& component) {
  // The per-frame phases follow only once the first-frame hook has run.
  const int due = (component._wantedPhases & Component::Start) != 0 ? int{Component::Start} : component._wantedPhases;
  for (PhaseList* list : {&_start, &_update, &_simulate, &_lateUpdate}) {
    // A new component that wants 15 is due 1, the start list alone. Once started it wants 14 and
    // joins the other three.
    if ((due & ~component._listedPhases & list->phase) == 0) continue;
    component._listedPhases |= list->phase;
    list->components.emplace_back(component);
  }
}

template <class Call>
void Hooks::Run(PhaseList& list, const Transform* within, Call call) {
  const auto runs = [&](const Component* component) {
    return component != nullptr && component->_live && (component->_wantedPhases & list.phase) != 0;
  };
  // By index: a hook may add to the list.
  for (std::size_t i = 0; i < list.components.size(); ++i) {
    Component* component = list.components[i].Get();
    // One outside the given branch is passed over but stays listed for a later run.
    if (runs(component) && (within == nullptr || component->GetTransform().IsWithin(*within))) {
      Guarded([&] { call(*component); });
    }
  }
  // Only now, so that one which is switched off and on again in this pass is not listed, and run, a second time.
  std::erase_if(list.components, [&](const Ref<Component>& component) {
    if (runs(component.Get())) return false;
    if (component) component->_listedPhases &= ~list.phase;
    return true;
  });
}

void Hooks::RunStart(const Transform* within) {
  Run(_start, within, [this](Component& component) {
    // Cleared before enlisting, which would otherwise see only the start phase as due; it also
    // makes the pass drop the component from the start list.
    component._wantedPhases &= ~Component::Start;
    Enlist(component);
    component.OnStart();
  });
}

void Hooks::RunUpdate(float dt, const Transform* within) {
  Run(_update, within, [dt](Component& component) { component.OnUpdate(dt); });
}

void Hooks::RunSimulate(float dt, const Transform* within) {
  Run(_simulate, within, [dt](Component& component) { component.OnSimulate(dt); });
}

void Hooks::RunLateUpdate(float dt, const Transform* within) {
  Run(_lateUpdate, within, [dt](Component& component) { component.OnLateUpdate(dt); });
}

}  // namespace engine
