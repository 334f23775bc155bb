// A named object in the scene: a transform and the components that sit on it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

class GameObject final : public Object {
 public:
  // At its parent's origin, or as a root of the current scene. The world owns it.
  template <class TransformType = Transform>
  static GameObject& Create(std::string name, Ref<Transform> parent = {}) {
    return Create(std::move(name), parent, std::make_unique<TransformType>());
  }

  std::string name;
  std::string_view tag;  // One of the game's tag constants.
  int layer = 0;         // 0 to 31; physics queries filter by it.

  Transform& GetTransform() const { return *_transform; }

  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Takes effect at the end of the frame, children included.
  void Destroy();
  bool IsDestroyPending() const { return _destroyPending; }
  // A root that is persistent survives scene loads, with all that is below it then.
  void MakePersistent() { _persistent = true; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // The first T on this object; the transform counts as a component.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }

  // This object first, then depth first, active or not.
  template <class T>
  Ref<T> GetComponentInChildren() const {
    if (Ref<T> own = GetComponent<T>()) return own;
    for (const Transform* child : _transform->Children()) {
      if (Ref<T> found = child->GetObject().GetComponentInChildren<T>()) return found;
    }
    return {};
  }

  // This object first, then its ancestors, nearest first.
  template <class T>
  Ref<T> GetComponentInParent() const {
    if (Ref<T> own = GetComponent<T>()) return own;
    const Ref<Transform> parent = _transform->Parent();
    return parent ? parent->GetObject().GetComponentInParent<T>() : Ref<T>();
  }

 private:
  friend class Transform;
  friend class World;

  GameObject() = default;
  static GameObject& Create(std::string name, Ref<Transform> parent, std::unique_ptr<Transform> transform);
  Component& Attach(std::unique_ptr<Component> component);
  void UpdateActivity();
  void SpreadActivity();
  void Retire();

  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  bool _active = true;
  bool _activeInHierarchy = true;
  bool _destroyPending = false;
  bool _retired = false;
  bool _persistent = false;
};

}  // namespace engine
