// Changes of a value over time. A Tween is a handle: it plays whether or not the handle is kept.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TweenNode;

enum class LoopType : std::uint8_t { Restart, Yoyo };

enum class RotateMode : std::uint8_t {
  Shortest,   // To the given angles, each by the shorter way round.
  FullAngle,  // To the given angles, all the way, beyond 360 degrees if need be.
  Relative,   // By the given angles about the object's own axes, all the way.
};

struct PathOptions {
  int resolution = 10;             // Samples between two waypoints, by which the speed is kept even.
  std::optional<float> lookAhead;  // If set, faces the point that is this share of the path further on.
};

// Times are in seconds on the game clock, counted from the tween's creation, and the default ease is OutQuad.
// A tween reads its start value when its delay ends and lands exactly on its end value. Tweens update in the order of
// their creation. One whose target or owner is destroyed ends without its callbacks. Every operation on a finished,
// killed or default-constructed handle does nothing.
class Tween {
 public:
  using Callback = std::function<void()>;
  static constexpr int Forever = -1;

  Tween() = default;

  static Tween Move(Ref<Transform> target, Vec3 to, float duration);
  static Tween MoveY(Ref<Transform> target, float to, float duration);
  static Tween MoveZ(Ref<Transform> target, float to, float duration);
  static Tween LocalMove(Ref<Transform> target, Vec3 to, float duration);
  static Tween LocalMoveY(Ref<Transform> target, float to, float duration);
  // In `jumps` arcs, each `power` high above the straight line. Linear by default.
  static Tween Jump(Ref<Transform> target, Vec3 to, float power, int jumps, float duration);
  // From where it is through the waypoints, on a Catmull-Rom curve.
  static Tween LocalPath(Ref<Transform> target, std::vector<Vec3> waypoints, float duration, PathOptions options = {});

  // To a world rotation, along the shorter arc.
  static Tween Rotate(Ref<Transform> target, Quat to, float duration);
  static Tween LocalRotate(Ref<Transform> target, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);

  static Tween Scale(Ref<Transform> target, Vec3 to, float duration);
  static Tween Scale(Ref<Transform> target, float to, float duration) { return Scale(target, Vec3(to), duration); }
  static Tween ScaleX(Ref<Transform> target, float to, float duration);

  // Swings out by `punch` and dies away to where it began. `vibrato` is swings a second; `elasticity`, 0 to 1, is
  // how far the swings go to the other side.
  static Tween PunchScale(Ref<Transform> target, Vec3 punch, float duration, int vibrato, float elasticity);
  static Tween PunchRotation(Ref<Transform> target, Vec3 degrees, float duration, int vibrato, float elasticity);

  static Tween AnchorPos(Ref<RectTransform> target, Vec2 to, float duration);
  static Tween AnchorPos3D(Ref<RectTransform> target, Vec3 to, float duration);
  static Tween AnchorPosX(Ref<RectTransform> target, float to, float duration);
  static Tween AnchorPosY(Ref<RectTransform> target, float to, float duration);
  static Tween JumpAnchorPos(Ref<RectTransform> target, Vec2 to, float power, int jumps, float duration);
  static Tween SizeDelta(Ref<RectTransform> target, Vec2 to, float duration);

  static Tween Tint(Ref<Graphic> target, Color to, float duration);
  static Tween Fade(Ref<Graphic> target, float alpha, float duration);

  // Hands every value to `set`. T is float, int (rounded), Vec2, Vec3 or Color. `target` also owns the callbacks.
  template <class T>
  static Tween Value(Ref<Object> target, T from, std::type_identity_t<T> to, float duration,
                     std::type_identity_t<std::function<void(T)>> set) {
    return Property<T>(
        target, [from] { return from; }, std::move(set), to, duration);
  }
  // The same, starting from what `get` gives when the delay ends.
  template <class T>
  static Tween Property(Ref<Object> target, std::function<T()> get, std::function<void(T)> set, T to, float duration);
  // A field of something shared, such as a material, which the tween keeps alive.
  template <class Holder, class T>
  static Tween Field(Ref<Object> target, std::shared_ptr<Holder> holder, T Holder::*field, std::type_identity_t<T> to,
                     float duration) {
    return Property<T>(
        target, [=] { return (*holder).*field; }, [=](T value) { (*holder).*field = value; }, to, duration);
  }

  static Tween DelayedCall(Ref<Object> owner, float delay, Callback callback);

  // Kills the tweens whose target is exactly `target`: an image is not its transform. Tweens inside sequences go on.
  static void KillAll(Ref<Object> target, bool complete = false);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // `count` legs in all, or Forever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // `owner` is whatever the callback uses without a Ref, usually `this`. A tween has one owner.
  Tween OnUpdate(Ref<Object> owner, Callback callback) const;
  Tween OnComplete(Ref<Object> owner, Callback callback) const;

  bool IsActive() const { return static_cast<bool>(Node()); }
  // With `complete`, it first jumps to its end and runs its callbacks, unless it is endless.
  void Kill(bool complete = false) const;

  // Awaiting a named tween resumes the task as the tween completes. If it is killed instead, the task ends there.
  struct Awaiter {
    TweenNode* node;

    bool await_ready() const { return node == nullptr; }
    void await_suspend(Task::Handle task) const;
    void await_resume() const {}
  };
  Awaiter operator co_await() const& { return {Node()}; }
  Awaiter operator co_await() const&& = delete;

 protected:
  friend class Sequence;

  explicit Tween(Ref<TweenNode> node) : _node(node) {}
  static Tween Start(std::unique_ptr<TweenNode> node);
  // Null unless it is still playing.
  TweenNode* Node() const;

 private:
  Ref<TweenNode> _node;
};

// Tweens and callbacks on one timeline, which is linear unless it is given an ease. Add to it in the frame in which
// it and they were made. It ends without its callbacks when its owner is destroyed, or the target of a tween that it
// has not finished.
class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create(Ref<Object> owner);

  // After all that is there. In all three, a tween's own delay moves its start by that much.
  Sequence Append(Tween tween) const;
  // Starting together with what was added last.
  Sequence Join(Tween tween) const;
  Sequence Insert(float time, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback callback) const;

 private:
  explicit Sequence(Tween tween) : Tween(tween) {}
};

}  // namespace engine
