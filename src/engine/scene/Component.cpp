/*
 * Passes changes of the enabled state on to the hooks, and takes unused per-frame hooks out of
 * service.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Hooks.h"
#include "engine/scene/World.h"

namespace engine {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  World::Current().GetHooks().Refresh(*this);
}

// Reached only without an override; the cleared bit makes Hooks drop the component after this
// pass.
void Component::OnUpdate(float /*dt*/) { _wantedPhases &= ~Update; }
void Component::OnSimulate(float /*dt*/) { _wantedPhases &= ~Simulate; }
void Component::OnLateUpdate(float /*dt*/) { _wantedPhases &= ~LateUpdate; }

}  // namespace engine
