/*
 * Checks how positions, scales and rectangles pass between parents, children and cameras. The
 * tests change a transform and read others straight away, without stepping the world, so a
 * dependent pose has to be up to date whenever it is asked for. The expected numbers are worked
 * out by hand from the parent's pose, the anchors or the field of view.
 */
#include "support/WorldTest.h"

namespace engine {
namespace {

using TransformTest = WorldTest;

Transform& NewTransform(Ref<Transform> parent = {}) { return GameObject::Create("Object", parent).GetTransform(); }

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseAndThenFollows) {
  Transform& parent = NewTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Euler({0, 90, 0}));
  parent.SetLocalScale(2);
  Transform& child = NewTransform();
  child.SetPosition({14, 2, 0});
  child.SetParent(parent);
  // The child is (4, 2, 0) away. The parent's quarter turn makes world x its local z, and its
  // scale halves the offset to (0, 1, 2).
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 1, 2), 1e-5f));
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(0.5f), 1e-5f));
  EXPECT_THAT(child.Forward(), IsNear(Vec3(0, 0, 1), 1e-5f));

  parent.SetPosition({0, 0, 0});
  EXPECT_THAT(child.Position(), IsNear(Vec3(4, 2, 0), 1e-5f));
  // A transform may not be put under its own descendant, which would close a loop in the tree.
  EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(TransformTest, AParentAtScaleZeroGivesNoNaN) {
  Transform& parent = NewTransform();
  parent.SetLocalScale(0);
  Transform& child = NewTransform();
  child.SetPosition({1, 2, 3});
  // A world position cannot be divided by a scale of zero, so the child falls back to the parent's
  // origin and keeps its own scale of 1.
  child.SetParent(parent);
  parent.SetLocalScale(1);
  EXPECT_EQ(child.Position(), Vec3(0));
  EXPECT_EQ(child.WorldScale(), Vec3(1));
}

TEST_F(TransformTest, ACanvasFillsItsCamerasViewWhereverThatGoes) {
  auto& camera = NewTransform().GetObject().AddComponent<Camera>();
  camera.fieldOfView = 90;
  // At 90 degrees the view reaches 10 up at a distance of 10. A height of 5 is half of that, so y
  // = 480 + 240 = 720.
  EXPECT_THAT(camera.WorldToScreenPoint({0, 5, 10}), IsNear(Vec3(270, 720, 10), 1e-3f));

  RectTransform& canvas = RectTransform::Create("Canvas");
  canvas.GetObject().AddComponent<Canvas>().AttachToCamera(camera, 85);
  RectTransform& corner = RectTransform::Create("Corner", canvas);
  // Both anchors in the parent's top right corner, so the rectangle marks the corner of the
  // canvas.
  corner.SetAnchors({1, 1}, {1, 1});
  EXPECT_THAT(camera.WorldToScreenPoint(corner.Position()), IsNear(Vec3(540, 960, 85), 0.01f));
  camera.GetTransform().SetPosition({3, 118, -92});
  camera.GetTransform().SetRotation(Euler({46, 0, 0}));
  EXPECT_THAT(camera.ScreenToWorldPoint({540, 960, 85}), IsNear(corner.Position(), 0.01f));
}

TEST_F(TransformTest, RectanglesKeepTheirAnchorsWhenTheParentGrows) {
  RectTransform& parent = RectTransform::Create("Parent");
  parent.SetSizeDelta({100, 100});
  RectTransform& left = RectTransform::Create("Left", parent);
  left.SetAnchors({0, 0.5f}, {0, 0.5f});
  left.SetAnchoredPosition({10, 5});
  RectTransform& stretched = RectTransform::Create("Stretched", parent);
  stretched.SetAnchors({0, 0}, {1, 0.5f});
  stretched.SetSizeDelta({-20, 0});
  // The left edge is at -50, and the offset of 10 gives -40. With the parent 300 wide the edge
  // moves to -150 and the result to -140.
  EXPECT_EQ(left.Position(), Vec3(-40, 5, 0));

  parent.SetSizeDelta({300, 200});
  EXPECT_EQ(left.Position(), Vec3(-140, 5, 0));
  // A size delta adds to the span between the anchors: 300 - 20 wide, and half of 200 high. The
  // lower half runs from -100 to 0, so its centre is at -50.
  EXPECT_EQ(stretched.Size(), Vec2(280, 100));
  EXPECT_EQ(stretched.Position(), Vec3(0, -50, 0));
}

}  // namespace
}  // namespace engine
