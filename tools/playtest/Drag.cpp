/*
 * Drags by feedback: each frame measures how far the icon is drawn from its goal and moves the
 * pointer by a share of that, so the icon's offset from the finger need not be known. `LiftItem`
 * has to succeed first, `CarryItem` then steps the rig with the pointer down, and `LetGo` ends the
 * drag.
 */
#include "playtest/Drag.h"

namespace playtest {
namespace {

constexpr int MaxCarryFrames = 120;
constexpr float ShareOfTheWayPerFrame = 0.4f;
constexpr float CloseEnough = 0.5f;  // Screen pixels.

void Carry(Rig& rig, Ref<const Component> item, const std::function<Vec2()>& goal) {
  // The limit ends the chase of a goal that is never reached; the caller is not told.
  for (int frame = 0; frame < MaxCarryFrames && item; ++frame) {
    const Vec2 miss = goal() - DrawnAt(*item);
    if (glm::length(miss) < CloseEnough) return;
    // If the icon follows at once, a miss of 100 pixels shrinks to 60, then 36, and is below 0.5
    // after 11 frames.
    Pointer::Current().MoveTo(Pointer::Current().Position() + miss * ShareOfTheWayPerFrame);
    rig.Step();
  }
}

}  // namespace

// A canvas draws an element at its place on the canvas plane, however far in front of the plane it is.
Vec2 DrawnAt(const Component& element) {
  const Transform& canvas = element.GetObject().GetComponentInParent<Canvas>()->GetTransform();
  const Vec2 onPlane = canvas.WorldToLocal(element.GetTransform().Position());
  // The plane's origin is the middle of the screen: 0 becomes 0.5 of its size.
  return (onPlane / Canvas::ReferenceSize + 0.5f) * ScreenSize;
}

bool LiftItem(Rig& rig, BaseDraggableObject& item) {
  const Vec2 point = DrawnAt(item);
  if (Pointer::ReceiverAt(point).Get() != &item.GetObject()) return false;

  bool isLifted = false;
  Object listener;
  item.OnItemHold.Subscribe(listener, [&isLifted] { isLifted = true; });
  Pointer::Current().Press(point);
  rig.Step();
  if (!rig.RunUntil([&isLifted] { return isLifted; }, 0.3f)) {
    LetGo(rig);
    return false;
  }
  rig.Step();  // The icon rises above the finger.
  return true;
}

void CarryItem(Rig& rig, const BaseDraggableObject& item, const Component& target) {
  // The goal is asked for anew in each frame, which is what lets the target move.
  Carry(rig, item, [target = Ref(target)] { return DrawnAt(*target); });
}

void CarryItem(Rig& rig, const BaseDraggableObject& item, Vec2 screenPoint) {
  Carry(rig, item, [screenPoint] { return screenPoint; });
}

void LetGo(Rig& rig) {
  Pointer::Current().Release(Pointer::Current().Position());
  rig.Step();
}

}  // namespace playtest
