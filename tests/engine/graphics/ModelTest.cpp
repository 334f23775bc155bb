/*
 * Samples clips at chosen moments and compares the resulting bone matrices with positions worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Model.h"

namespace engine {
namespace {

TEST(Model, BoneTurnsAboutItsPivotAndFollowsItsParent) {
  const Model model{.bones = {{"root"}, {"arm", 0, {1, 0, 0}}}};
  const AnimationClip clip{.tracks = {{.bone = 0, .move = {{0, {0, 0, 5}}}}, {.bone = 1, .turn = {{0, {0, 0, 90}}}}}};
  // The hand is 2 from the arm's pivot at x = 1. The turn puts it at (1, 2, 0), and the root's
  // move adds 5 to z.
  const Vec3 hand = model.Sample({&clip, 0})[1] * Vec4(3, 0, 0, 1);
  EXPECT_LT(glm::distance(hand, Vec3(1, 2, 5)), 1e-5f);
}

TEST(Model, ClipsHoldOrLoopAndCrossFade) {
  const AnimationClip once{"once", 2, false, {{.move = {{0, Vec3(0)}, {2, {0, 8, 0}}}}}};
  AnimationClip looping = once;
  looping.loops = true;
  const Model model;
  const auto height = [&](auto... moments) { return model.Sample(moments...)[0][3].y; };
  EXPECT_FLOAT_EQ(height(ClipTime{&once, 1}), 4);
  EXPECT_FLOAT_EQ(height(ClipTime{&once, 5}), 8);
  // Looping wraps 5 s into a 2 s clip at 1 s, half of the rise to 8.
  EXPECT_FLOAT_EQ(height(ClipTime{&looping, 5}), 4);
  EXPECT_FLOAT_EQ(height(ClipTime{}, ClipTime{&once, 2}, 0.25f), 2);
}

}  // namespace
}  // namespace engine
