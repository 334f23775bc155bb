// The one pointer, mouse or finger, and the routing of its events to scene objects.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

struct PointerEvent {
  Vec2 position{0};  // A screen point; it may lie outside the screen.
  Ref<GameObject> pressedObject;
  bool cancelled = false;  // The release comes from lost focus, not from the player.
  // At the release: how long the press lasted by the host's clock, where the host dates them, else 0. Below ten frames
  // a second the game clock runs slower than the player's, and a whole press can fall between two frames.
  float heldSeconds = 0;
};

// For components. A press goes to the handlers on the object whose collider it hits, or on the nearest object at or
// above the graphic that it hits that has a handler or a Button. Drag and release go where the press went.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Every frame while the pointer is held, moving or not, and once more just before the release.
  virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
  // Before the click of a Button on the same object.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class Pointer {
 public:
  static Pointer& Current() { return World::Current().Get<Pointer>(); }

  // From the host. They are delivered, in order, at the start of the next frame. `at` is the moment of the event in
  // seconds on any clock of the host's.
  void Press(Vec2 position, std::optional<double> at = {}) { _queue.push_back({Action::Press, position, at}); }
  void MoveTo(Vec2 position) { _queue.push_back({Action::Move, position}); }
  void Release(Vec2 position, std::optional<double> at = {}) { _queue.push_back({Action::Release, position, at}); }
  // A release where the pointer is, with no click.
  void Cancel() { _queue.push_back({Action::Cancel, {}}); }

  Vec2 Position() const { return _position; }
  bool IsHeld() const { return _held; }
  // Wherever it was, and whatever took it.
  bool WasPressedThisFrame() const { return _pressedThisFrame; }

  // The object that a press there would go to: none if nothing is hit, or if what is hit only blocks.
  static Ref<GameObject> ReceiverAt(Vec2 position);

  void Dispatch();

 private:
  enum class Action { Press, Move, Release, Cancel };
  struct Input {
    Action action;
    Vec2 position;
    std::optional<double> at;
  };

  void Begin(std::optional<double> at);
  void End(bool cancelled, std::optional<double> at = {});
  void Notify(void (PointerHandler::*hook)(const PointerEvent&), bool cancelled = false) const;

  std::vector<Input> _queue;
  Vec2 _position{0};
  bool _held = false;
  bool _pressedThisFrame = false;
  Ref<GameObject> _pressedObject;
  std::optional<double> _pressedAt;
  float _heldSeconds = 0;  // for the release being delivered
};

}  // namespace engine
