/*
 * Builds scene objects, keeps each one's activity in step with its ancestors, and takes branches
 * apart. Destroying only queues an object with the world; retiring runs the last hooks and unlinks
 * it.
 */
#include "engine/scene/GameObject.h"

#include <utility>

#include "engine/scene/Hooks.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {

GameObject& GameObject::Create(std::string name, Ref<Transform> parent, std::unique_ptr<Transform> transform) {
  GameObject& object = *World::Current()._objects.emplace_back(new GameObject);
  object.name = std::move(name);
  object._transform = transform.get();
  object._activeInHierarchy = !parent || parent->GetObject()._activeInHierarchy;
  // Keeps the transform off the start and per-frame lists.
  transform->_wantedPhases = 0;
  transform->Link(parent.Get());
  object.Attach(std::move(transform));
  // A hook may add a child to a branch that is already retired; it must be queued itself, or it
  // would stay behind.
  if (parent && parent->GetObject()._retired) object.Destroy();
  return object;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  // Must precede the refresh, which reads the object's activity through it.
  attached._object = this;
  World::Current().GetHooks().Refresh(attached);
  return attached;
}

void GameObject::SetActive(bool active) {
  if (active != std::exchange(_active, active)) UpdateActivity();
}

void GameObject::UpdateActivity() {
  const BuildScope scope;  // No hook runs until the whole branch knows its state.
  SpreadActivity();
}

void GameObject::SpreadActivity() {
  const Transform* parent = _transform->_parent;
  const bool active = _active && !_retired && (parent == nullptr || parent->GetObject()._activeInHierarchy);
  // If this object's state is unchanged, nothing below it changes either, so the walk stops here.
  if (active == std::exchange(_activeInHierarchy, active)) return;
  for (const auto& component : _components) World::Current().GetHooks().Refresh(*component);
  for (const Transform* child : _transform->Children()) child->GetObject().SpreadActivity();
}

void GameObject::Destroy() {
  if (!std::exchange(_destroyPending, true)) World::Current()._doomed.emplace_back(this);
}

// Runs the last hooks of the branch and cuts it loose; the world then frees it.
void GameObject::Retire() {
  // Makes a second call harmless, for instance when a hook leads back here.
  if (std::exchange(_retired, true)) return;
  _destroyPending = true;
  // Cleared before the hooks run, so a component that one of them adds is neither created nor
  // enabled.
  _activeInHierarchy = false;
  // By index: a hook may add a component.
  for (std::size_t i = 0; i < _components.size(); ++i) Hooks::NotifyDestroyed(*_components[i]);
  while (!_transform->Children().empty()) _transform->Children().back()->GetObject().Retire();
  // The parent's loop over its children ends only because each one unlinks itself here.
  _transform->Link(nullptr);
}

}  // namespace engine
