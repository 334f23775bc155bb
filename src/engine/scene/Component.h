// A piece of behaviour or state on a scene object, and the hooks through which the world drives it.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  // Neither can be used in a constructor: that is what OnCreate is for.
  GameObject& GetObject() const { return *_object; }
  Transform& GetTransform() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active with all its ancestors.
  bool IsLive() const { return _live; }

 protected:
  // Once, as soon as the object is active and its scene or template is completely wired.
  virtual void OnCreate() {}
  // Whenever the component becomes live, or stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first frame in which it is live.
  virtual void OnStart() {}
  // At the end of the frame in which the object is destroyed, if OnCreate ran.
  virtual void OnDestroy() {}

  // Every frame while live; `dt` is in seconds. Overrides must not call these base versions, which take the
  // component off the world's list for that phase.
  virtual void OnUpdate(float dt);
  // After tasks and tweens: agents, animators and particles.
  virtual void OnSimulate(float dt);
  virtual void OnLateUpdate(float dt);

 private:
  friend class GameObject;
  friend class Hooks;

  enum Phase : std::uint8_t { Start = 1, Update = 2, Simulate = 4, LateUpdate = 8 };

  GameObject* _object = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  std::uint8_t _wantedPhases = Start | Update | Simulate | LateUpdate;
  std::uint8_t _listedPhases = 0;
};

}  // namespace engine
