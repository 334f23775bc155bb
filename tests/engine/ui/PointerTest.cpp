/*
 * Presses, moves and releases a simulated pointer over a canvas seen by a camera, and checks who
 * receives the events. Hits are looked up from screen points through rectangles, colliders, masks
 * and drawing order. A Recorder writes down what reaches its object, and ReceiverAt asks for the
 * receiver without pressing.
 */
#include "engine/physics/Collider.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

struct Recorder : Component, PointerHandler {
  std::string events;
  // Each entry ends in a space, so a whole gesture can be compared as one string.
  void OnPointerDown(const PointerEvent& /*event*/) override { events += "down "; }
  void OnPointerUp(const PointerEvent& event) override { events += event.cancelled ? "cancel " : "up "; }
};

class PointerTest : public WorldTest {
 protected:
  // The camera and canvas are declared below but are already built when this body runs.
  PointerTest() { canvas.GetObject().AddComponent<Canvas>().AttachToCamera(camera, 85); }

  // 200 units square: 30 points to each side of the screen's centre.
  static RectTransform& Square(Transform& parent) {
    RectTransform& rect = RectTransform::Create("Square", parent);
    rect.SetSizeDelta({200, 200});
    return rect;
  }
  static Image& Blocker(Transform& parent) {
    auto& image = Square(parent).GetObject().AddComponent<Image>();
    // Shields what lies behind it. A press on it goes to a handler further up its parents, if
    // there is one.
    image.blocksPointer = true;
    return image;
  }

  // Half of the screen's 540 by 960.
  static constexpr Vec2 Centre{270, 480};
  Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
  RectTransform& canvas = RectTransform::Create("Canvas");
  Pointer& pointer = Pointer::Current();
};

TEST_F(PointerTest, AClickIsAReleaseOverTheInteractableButtonThatTookThePress) {
  GameObject& object = Square(canvas).GetObject();
  // The button's own object draws nothing, so the press lands on this child and has to find its
  // way up.
  Blocker(object.GetTransform());
  auto& button = object.AddComponent<Button>();
  auto& recorder = object.AddComponent<Recorder>();
  button.OnClick.Subscribe(world, [&] { recorder.events += "click "; });
  // Presses 25 points off centre, inside the square's 30, then ends the gesture as told. It
  // empties the record, so that gestures do not run into each other.
  const auto gesture = [&](const std::function<void()>& ending) {
    pointer.Press(Centre + 25.0f);
    ending();
    Step();
    return std::exchange(recorder.events, "");
  };
  EXPECT_EQ(gesture([&] { pointer.Release(Centre); }), "down up click ");
  // The release goes to the object that took the press even far outside it, but then it is no
  // click.
  EXPECT_EQ(gesture([&] { pointer.Release({-50, 2000}); }), "down up ");
  EXPECT_EQ(gesture([&] { pointer.Cancel(); }), "down cancel ");
  // A new press cancels the one under way. Nothing lies at the corner to take the new one.
  EXPECT_EQ(gesture([&] { pointer.Press({0, 0}); }), "down cancel ");
  button.interactable = false;
  // A disabled button gives up the click alone. Other handlers on its object still hear the press
  // and release.
  EXPECT_EQ(gesture([&] { pointer.Release(Centre); }), "down up ");
}

TEST_F(PointerTest, WhatIsDrawnLaterShieldsAColliderUnlessItCannotBeSeenOrDoesNotBlock) {
  GameObject& item = Square(canvas).GetObject();
  item.GetTransform().SetLocalPosition({0, 0, -1});
  item.AddComponent<BoxCollider>().size = {200, 200, 1};
  item.AddComponent<Recorder>();
  // Drawn over the item, but a label does not block by default, so the item is still reached.
  Square(canvas).GetObject().AddComponent<Label>();
  EXPECT_EQ(Pointer::ReceiverAt(Centre), Ref(item));
  // 35 points is outside the item's 30.
  EXPECT_FALSE(Pointer::ReceiverAt(Centre + 35.0f));

  RectTransform& window = Square(canvas);
  Image& page = Blocker(window);
  // The page takes the hit and has no handler above it, so there is no receiver at all.
  EXPECT_FALSE(Pointer::ReceiverAt(Centre));
  page.GetTransform().SetLocalScale(0);
  EXPECT_TRUE(Pointer::ReceiverAt(Centre));
  page.GetTransform().SetLocalScale(1);
  window.GetObject().AddComponent<RectMask>();
  // The mask shrinks to 3 points to each side of the centre. The page keeps its size, but outside
  // the mask it can neither be seen nor block.
  window.SetSizeDelta({20, 20});
  EXPECT_FALSE(Pointer::ReceiverAt(Centre));
  EXPECT_TRUE(Pointer::ReceiverAt(Centre + 20.0f));

  // The item now lies behind the suspending window, so it gets nothing even where no image covers
  // it.
  world.SuspendBehind(window);
  EXPECT_FALSE(Pointer::ReceiverAt(Centre + 20.0f));
}

}  // namespace
}  // namespace engine
