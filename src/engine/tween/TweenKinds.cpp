// Every kind of tween is a pair of functions: one reads the start, the other writes the value for a progress.
#include <cmath>

#include "engine/tween/Path.h"
#include "engine/tween/TweenNode.h"

namespace engine {
namespace {

// Joins the two functions to TweenNode's timing: Begin calls the read once and keeps its result,
// and Apply hands that result to the write with each new progress. The cast back to Target holds
// because the constructor takes nothing but a Ref<Target>. Neither method tests the target for
// null; TweenPlayer::Update and TweenNode::Finish check IsOrphaned before they seek.
template <class Target, class Read, class Write>
class KindNode final : public TweenNode {
 public:
  KindNode(Ref<Target> object, float seconds, Ease defaultEase, Read read, Write write)
      : TweenNode(object, seconds, defaultEase), _write(std::move(write)), _read(std::move(read)) {}

 private:
  void Begin() override { _start.emplace(_read(static_cast<Target&>(*target))); }
  void Apply(float progress) override { _write(static_cast<Target&>(*target), *_start, progress); }

  // Empty until Begin. TweenNode::Seek calls Begin before the first Apply, and skips Apply if
  // Begin throws, so Apply finds a value here.
  std::optional<std::invoke_result_t<Read, Target&>> _start;
  Write _write;
  Read _read;
};

// Deduces the types of the two lambdas, which cannot be written out. A kind that shapes its own
// motion over time passes Ease::Linear instead of the default.
template <class Target, class Read, class Write>
std::unique_ptr<TweenNode> Kind(Ref<Target> target, float duration, Read read, Write write, Ease ease = Ease::OutQuad) {
  return std::make_unique<KindNode<Target, Read, Write>>(target, duration, ease, std::move(read), std::move(write));
}

// Works in double so that `to - from` cannot overflow an int. It rounds to nearest rather than
// cutting off: 3 to 10 at 0.25 is 4.75 and gives 5. The using-declaration below is needed because
// this overload would otherwise hide the engine's own.
int Lerp(int from, int to, float t) {
  return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t));
}
using engine::Lerp;

// The property that Get reads and Set writes, as a whole.
template <auto Get, auto Set, class Target, class T>
std::unique_ptr<TweenNode> Whole(Ref<Target> target, T to, float duration) {
  return Kind(
      target, duration, [](Target& object) { return (object.*Get)(); },
      [to](Target& object, T from, float t) { (object.*Set)(Lerp(from, to, t)); });
}

// One axis of it; the others stay free for other tweens.
template <auto Get, auto Set, int Axis, class Target>
std::unique_ptr<TweenNode> OneAxis(Ref<Target> target, float to, float duration) {
  return Kind(
      target, duration, [](Target& object) { return (object.*Get)()[Axis]; },
      [to](Target& object, float from, float t) {
        // Reads the value afresh in each frame instead of keeping the whole start. With a kept
        // one, a MoveY would put x and z back to where they were when it began, undoing any tween
        // on those axes.
        auto value = (object.*Get)();
        value[Axis] = Lerp(from, to, t);
        (object.*Set)(value);
      });
}

template <auto Get, auto Set, class Target, class T>
std::unique_ptr<TweenNode> Jumping(Ref<Target> target, T to, float power, int jumps, float duration) {
  return Kind(
      target, duration, [](Target& object) { return (object.*Get)(); },
      [=](Target& object, T from, float t) {
        // The share of the current jump that is done. With 2 jumps, t = 0.25 gives 0.5, the top of
        // the first; t = 0.5 and t = 1 give 0, so each jump lands on the straight line and the
        // last one exactly on `to`.
        const float arc = glm::fract(t * static_cast<float>(jumps));
        T value = Lerp(from, to, t);
        // The parabola 4x(1 - x) peaks at 1 for x = 0.5, so `power` is the height of a jump above
        // the straight line.
        value.y += 4 * power * arc * (1 - arc);
        (object.*Set)(value);
      },
      Ease::Linear);
}

// The share of a punch at `t`: it turns at evenly spaced times, each time nearer to rest, and ends at 0.
float Swing(float t, float duration, int vibrato, float elasticity) {
  // A vibrato of 10 over 0.4 seconds makes 4 legs. At least two are needed, one out and one back.
  const int legs = glm::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  // With 4 legs and an elasticity of 0.5 the turns are 0, 1, -0.375, 0.5 and 0. Odd turns go the
  // way of the punch and even ones against it; an elasticity of 0 makes the even ones stop at
  // rest.
  const auto turningPoint = [&](int i) {
    if (i == 0 || i >= legs) return 0.0f;
    const float reach = 1 - static_cast<float>(i - 1) / static_cast<float>(legs);
    return i % 2 == 1 ? reach : -reach * glm::clamp(elasticity, 0.0f, 1.0f);
  };
  const float position = t * static_cast<float>(legs);
  // At t = 1 this equals `legs`, and both turning points below are then 0, so the swing ends
  // exactly at rest.
  const int leg = static_cast<int>(position);
  return Lerp(turningPoint(leg), turningPoint(leg + 1), Evaluate(Ease::OutQuad, position - static_cast<float>(leg)));
}

// SetLocalScale is overloaded, and a template argument must name one function, so the cast picks
// the Vec3 one.
constexpr auto SetScale = static_cast<void (Transform::*)(Vec3)>(&Transform::SetLocalScale);
// One rotation can be written as several sets of angles, so these may differ from the ones that
// were last set.
Vec3 LocalAngles(Transform& transform) { return ToEuler(transform.LocalRotation()); }

}  // namespace

Tween Tween::Move(Ref<Transform> target, Vec3 to, float duration) {
  return Start(Whole<&Transform::Position, &Transform::SetPosition>(target, to, duration));
}

Tween Tween::MoveY(Ref<Transform> target, float to, float duration) {
  return Start(OneAxis<&Transform::Position, &Transform::SetPosition, 1>(target, to, duration));
}

Tween Tween::MoveZ(Ref<Transform> target, float to, float duration) {
  return Start(OneAxis<&Transform::Position, &Transform::SetPosition, 2>(target, to, duration));
}

Tween Tween::LocalMove(Ref<Transform> target, Vec3 to, float duration) {
  return Start(Whole<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, to, duration));
}

Tween Tween::LocalMoveY(Ref<Transform> target, float to, float duration) {
  return Start(OneAxis<&Transform::LocalPosition, &Transform::SetLocalPosition, 1>(target, to, duration));
}

Tween Tween::Jump(Ref<Transform> target, Vec3 to, float power, int jumps, float duration) {
  return Start(Jumping<&Transform::Position, &Transform::SetPosition>(target, to, power, jumps, duration));
}

Tween Tween::LocalPath(Ref<Transform> target, std::vector<Vec3> waypoints, float duration, PathOptions options) {
  return Start(Kind(
      target, duration,
      [waypoints = std::move(waypoints), options](Transform& transform) mutable {
        // Done when the tween begins, not when it is created, so the path starts where the
        // transform is once the delay has passed.
        waypoints.insert(waypoints.begin(), transform.LocalPosition());
        // Gives the list away, which is fine because Begin runs only once for a node.
        return Path(std::move(waypoints), options.resolution);
      },
      [options](Transform& transform, const Path& path, float t) {
        const Vec3 point = path.PointAt(t);
        transform.SetLocalPosition(point);
        if (!options.lookAhead) return;
        // Looks from the current point to the one `lookAhead` further on: with 0.1, at t = 0.5 it
        // faces the point at 0.6. Near the end this asks PointAt for shares above 1.
        const Vec3 heading = Normalized(path.PointAt(t + *options.lookAhead) - point);
        // Two equal points give no direction, so the last rotation stays.
        if (heading != Vec3(0)) transform.SetLocalRotation(LookRotation(heading));
      }));
}

// Kind calls its read like a plain function, which a member pointer does not allow; std::mem_fn
// wraps it.
Tween Tween::Rotate(Ref<Transform> target, Quat to, float duration) {
  return Start(Kind(target, duration, std::mem_fn(&Transform::Rotation),
                    [to](Transform& transform, Quat from, float t) { transform.SetRotation(Slerp(from, to, t)); }));
}

Tween Tween::LocalRotate(Ref<Transform> target, Vec3 degrees, float duration, RotateMode mode) {
  // Scales the angles before making a rotation of them, so whole turns survive: 720 degrees at t =
  // 0.25 is a half turn. Multiplying on the right turns about the transform's own axes as they
  // were at the start.
  if (mode == RotateMode::Relative) {
    return Start(
        Kind(target, duration, std::mem_fn(&Transform::LocalRotation),
             [=](Transform& transform, Quat from, float t) { transform.SetLocalRotation(from * Euler(degrees * t)); }));
  }
  return Start(Kind(target, duration, &LocalAngles, [=](Transform& transform, Vec3 from, float t) {
    Vec3 turn = degrees - from;
    // Takes whole turns out of each axis. From 350 to 10 the difference is -340, which rounds to
    // -1 turn and leaves 20, so it runs on to 370 instead of back.
    if (mode == RotateMode::Shortest) turn -= 360.0f * glm::round(turn / 360.0f);
    // Ends on the angles that were asked for, 10 rather than 370 in that case, and free of
    // rounding errors.
    transform.SetLocalRotation(Euler(t == 1 ? degrees : from + turn * t));
  }));
}

Tween Tween::Scale(Ref<Transform> target, Vec3 to, float duration) {
  return Start(Whole<&Transform::LocalScale, SetScale>(target, to, duration));
}

Tween Tween::ScaleX(Ref<Transform> target, float to, float duration) {
  return Start(OneAxis<&Transform::LocalScale, SetScale, 0>(target, to, duration));
}

// `duration` also goes into the write, where it sets the number of swings. Linear because Swing
// eases each leg itself; a second easing would make the legs uneven.
Tween Tween::PunchScale(Ref<Transform> target, Vec3 punch, float duration, int vibrato, float elasticity) {
  const auto write = [=](Transform& transform, Vec3 from, float t) {
    transform.SetLocalScale(from + punch * Swing(t, duration, vibrato, elasticity));
  };
  return Start(Kind(target, duration, std::mem_fn(&Transform::LocalScale), write, Ease::Linear));
}

Tween Tween::PunchRotation(Ref<Transform> target, Vec3 degrees, float duration, int vibrato, float elasticity) {
  const auto write = [=](Transform& transform, Quat from, float t) {
    // Only the angles are scaled by the swing, so at its final 0 the rotation is back at `from`.
    transform.SetLocalRotation(from * Euler(degrees * Swing(t, duration, vibrato, elasticity)));
  };
  return Start(Kind(target, duration, std::mem_fn(&Transform::LocalRotation), write, Ease::Linear));
}

Tween Tween::AnchorPos(Ref<RectTransform> target, Vec2 to, float duration) {
  return Start(Whole<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(target, to, duration));
}

Tween Tween::AnchorPos3D(Ref<RectTransform> target, Vec3 to, float duration) {
  return Start(Whole<&RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D>(target, to, duration));
}

Tween Tween::AnchorPosX(Ref<RectTransform> target, float to, float duration) {
  return Start(OneAxis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 0>(target, to, duration));
}

Tween Tween::AnchorPosY(Ref<RectTransform> target, float to, float duration) {
  return Start(OneAxis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 1>(target, to, duration));
}

Tween Tween::JumpAnchorPos(Ref<RectTransform> target, Vec2 to, float power, int jumps, float duration) {
  return Start(Jumping<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(target, to, power, jumps,
                                                                                              duration));
}

Tween Tween::SizeDelta(Ref<RectTransform> target, Vec2 to, float duration) {
  return Start(Whole<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>(target, to, duration));
}

// Writes all four channels, alpha included, so it overrides a Fade on the same graphic that is
// applied before it. Fade writes only alpha and can run beside a change of the other channels.
Tween Tween::Tint(Ref<Graphic> target, Color to, float duration) {
  return Start(Kind(
      target, duration, [](Graphic& graphic) { return graphic.color; },
      [to](Graphic& graphic, Color from, float t) { graphic.color = Lerp(from, to, t); }));
}

Tween Tween::Fade(Ref<Graphic> target, float alpha, float duration) {
  return Start(Kind(
      target, duration, [](Graphic& graphic) { return graphic.color.a; },
      [alpha](Graphic& graphic, float from, float t) { graphic.color.a = Lerp(from, alpha, t); }));
}

// `target` is not passed to `get` or `set`; it decides how long the tween lives and lets KillAll
// find it.
template <class T>
Tween Tween::Property(Ref<Object> target, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
  return Start(Kind(
      target, duration, [get = std::move(get)](Object& /*target*/) { return get(); },
      [set = std::move(set), to](Object& /*target*/, T from, float t) { set(Lerp(from, to, t)); }));
}

// The template's body is visible only here, so other sources can link just the types listed. A new
// one needs a Lerp and a line of its own.
template Tween Tween::Property(Ref<Object>, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::Property(Ref<Object>, std::function<int()>, std::function<void(int)>, int, float);
template Tween Tween::Property(Ref<Object>, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tween::Property(Ref<Object>, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tween::Property(Ref<Object>, std::function<Color()>, std::function<void(Color)>, Color, float);

// A tween that changes nothing and lasts as long as the delay, so its completion is the call. If
// the owner goes first, the player kills the node without completing it, and the callback does not
// run.
Tween Tween::DelayedCall(Ref<Object> owner, float delay, Callback callback) {
  class Timer final : public TweenNode {
    using TweenNode::TweenNode;
    void Apply(float /*progress*/) override {}
  };
  return Start(std::make_unique<Timer>(owner, delay)).OnComplete(owner, std::move(callback));
}

}  // namespace engine
