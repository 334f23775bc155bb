/*
 * Runs tweens and sequences at several frame rates and compares the moved values and the order of
 * callbacks with results worked out by hand. A test starts tweens on the mover, lets the world run
 * to a chosen moment and reads the transform. Callbacks append letters to one string, so a
 * missing, repeated or misplaced call shows up in a single comparison. Times are chosen to fall on
 * a frame at each of the rates.
 */
#include "support/WorldTest.h"

namespace engine {
namespace {

TEST(EaseTest, AgreesWithValuesWorkedOutByHand) {
  // InQuad, for example, gives 0.25 * 0.25 = 0.0625, and OutQuad gives 1 - 0.75 * 0.75 = 0.4375.
  // InBack starts by going below zero.
  const std::pair<Ease, float> atOneQuarter[] = {
      {Ease::Linear, 0.25f},     {Ease::InSine, 0.07612f}, {Ease::OutSine, 0.38268f}, {Ease::InOutSine, 0.14645f},
      {Ease::InQuad, 0.0625f},   {Ease::OutQuad, 0.4375f}, {Ease::InOutQuad, 0.125f}, {Ease::OutQuint, 0.76270f},
      {Ease::OutExpo, 0.82322f}, {Ease::InCirc, 0.03175f}, {Ease::InBack, -0.06414f}, {Ease::OutBack, 0.81741f},
  };
  for (const auto& [ease, value] : atOneQuarter)
    EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-5) << static_cast<int>(ease);
}

// Every test runs at 30, 60 and 144 frames a second; all three have a frame at each sixth of a second.
class TweenTest : public WorldTest, public testing::WithParamInterface<int> {
 protected:
  TweenTest() { frameSeconds = 1.0f / static_cast<float>(GetParam()); }

  Transform& mover = GameObject::Create("Mover").GetTransform();
  std::string calls;
  // The callback keeps a pointer to the fixture, which outlives the test body.
  Tween::Callback Note(char letter) {
    return [this, letter] { calls += letter; };
  }
};
INSTANTIATE_TEST_SUITE_P(FrameRates, TweenTest, testing::Values(30, 60, 144));

TEST_P(TweenTest, ReadsItsStartWhenItsDelayEndsAndLandsExactly) {
  const Tween tween = Tween::MoveY(mover, 0.3f, 1).SetDelay(0.5f).OnComplete(world, Note('a'));
  // Moved after the tween was made but before its delay ends, so the tween must start from 4.3 and
  // leave x alone.
  mover.SetPosition({7, 4.3f, 0});
  Run(1);
  // Half of the second has passed. Without an ease being set, three quarters of the way is done:
  // 4.3 - 4 * 0.75 = 1.3.
  EXPECT_THAT(mover.Position(), IsNear(Vec3(7, 1.3f, 0), 1e-4f));
  // Stops one frame short of the end, so that the next step has to land and complete.
  Run(0.5f - frameSeconds);
  EXPECT_EQ(calls, "");
  Step();
  EXPECT_EQ(mover.Position().y, 0.3f);
  EXPECT_EQ(calls, "a");
  EXPECT_FALSE(tween.IsActive());
}

TEST_P(TweenTest, LoopsAndTheLaterOfTwoWins) {
  Tween::Scale(mover, 9, 1).SetLoops(Tween::Forever);
  Tween::MoveZ(mover, 6, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  Tween::Value<float>(mover, 0, 3, 1, [this](float size) { mover.SetLocalScale(size); })
      .SetEase(Ease::Linear)
      .SetLoops(Tween::Forever);
  Run(1.5f);
  // On the way back, half a lap is left, and 6 * 0.5 * 0.5 = 1.5. The scale is written by two
  // tweens, and the one made later has the last word: half of 3.
  EXPECT_NEAR(mover.Position().z, 1.5f, 1e-4);
  EXPECT_NEAR(mover.LocalScale().x, 1.5f, 1e-4);
  Run(1);
  EXPECT_EQ(mover.Position().z, 0);
}

TEST_P(TweenTest, KillingCompletesOnlyWhenAskedAndNeverAnEndlessOne) {
  auto& image = RectTransform::Create("Image").GetObject().AddComponent<Image>();
  Tween::Fade(image, 0, 1).OnComplete(world, Note('a'));
  const Tween scale = Tween::Scale(image.GetTransform(), 3, 1).SetDelay(5).OnComplete(world, Note('b'));
  // An endless tween has no end to jump to, so even a completing kill leaves the mover alone and
  // makes no call.
  Tween::MoveY(mover, 1, 1).SetLoops(Tween::Forever).OnComplete(world, Note('c')).Kill(true);
  // Ends the fade without completing it. The scale tween survives because its target is the
  // image's transform, not the image.
  Tween::KillAll(image);
  // Completes from within the delay, jumping to 3 and calling once. The second kill finds nothing
  // left to do.
  scale.Kill(true);
  scale.Kill(true);
  Run(2);
  EXPECT_EQ(calls, "b");
  EXPECT_EQ(image.color.a, 1);
  EXPECT_EQ(image.GetTransform().LocalScale(), Vec3(3));
  EXPECT_EQ(mover.Position().y, 0);
}

TEST_P(TweenTest, ACallbackMayCompleteItsOwnTweenOrSequence) {
  Tween tween;
  // Captures the handle by reference, so it kills whatever tween holds when it runs, including the
  // sequence assigned later.
  const auto cutShort = [&] { tween.Kill(true); };
  tween = Tween::MoveY(mover, 5, 1).OnUpdate(world, cutShort).OnComplete(world, Note('a'));
  Step();
  EXPECT_EQ(mover.Position().y, 5);

  tween = Sequence::Create(world)
              .Append(Tween::MoveY(mover, 9, 1).OnUpdate(world, cutShort))
              .AppendCallback(Note('b'))
              .OnComplete(world, Note('c'));
  // The part's update completes the sequence around it, so in this one step the move must land and
  // both later callbacks run.
  Step();
  EXPECT_EQ(mover.Position().y, 9);
  Run(2);
  EXPECT_EQ(calls, "abc");
}

TEST_P(TweenTest, ASequenceRefusesToLoop) { EXPECT_THROW(Sequence::Create(world).SetLoops(2), std::logic_error); }

TEST_P(TweenTest, RotatesTheShortWayOrTheWholeAngle) {
  const struct {
    RotateMode mode;
    float halfWay;
  } cases[] = {{RotateMode::Shortest, 10}, {RotateMode::FullAngle, 190}, {RotateMode::Relative, 205}};
  for (const auto& [mode, halfWay] : cases) {
    mover.SetLocalRotation(Euler({0, 30, 0}));
    Tween::LocalRotate(mover, {0, 350, 0}, 1, mode).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_THAT(mover.Forward(), IsNear(Euler({0, halfWay, 0}) * Vec3(0, 0, 1), 1e-3f));
    // Finishes the tween, so that it does not disturb the next mode's start.
    Run(0.5f);
  }
}

TEST_P(TweenTest, APathIsTravelledEvenlyFacingAhead) {
  // Unevenly spaced on purpose: half the time is half the length, not half the points.
  Tween::LocalPath(mover, {{2, 0, 0}, {5, 0, 0}, {12, 0, 0}}, 1, {.lookAhead = 0.1f}).SetEase(Ease::Linear);
  Run(0.5f);
  // The path is 12 long from the mover's start, so half the time gives x = 6.
  EXPECT_THAT(mover.Position(), IsNear(Vec3(6, 0, 0), 0.02f));
  Run(0.5f);
  EXPECT_EQ(mover.Position(), Vec3(12, 0, 0));
  // At the end there is nothing ahead to look at, so the last direction must hold.
  EXPECT_THAT(mover.Forward(), IsNear(Vec3(1, 0, 0), 1e-4f));

  // The first point is where the mover already stands, so the path has a piece of no length to
  // cope with.
  Tween::LocalPath(mover, {{12, 0, 0}, {12, 4, 4}, {12, 0, 8}}, 1).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_THAT(mover.Position(), IsNear(Vec3(12, 4, 4), 1e-3f));
}

TEST_P(TweenTest, JumpsArcAndPunchesDieAway) {
  Tween::Jump(mover, {10, 2, 0}, 20, 1, 1);
  Tween::PunchScale(mover, Vec3(1), 2, 2, 0.5f);
  Run(0.5f);
  // Half way along the straight line y is 1, and the top of the arc adds 20.
  EXPECT_THAT(mover.Position(), IsNear(Vec3(5, 21, 0), 1e-3f));
  // The offsets from 1 are 1, -0.375, 0.5 and finally exactly nothing.
  for (const float scale : {2.0f, 0.625f, 1.5f, 1.0f}) {
    EXPECT_NEAR(mover.LocalScale().x, scale, 1e-3);
    Run(0.5f);
  }
}

TEST_P(TweenTest, ASequencePlacesItsPartsAndItsEaseBendsThemAll) {
  // Within the sequence, y runs from 0 to 1 s and z from 0.5 to 2.5. Join counts from the start of
  // the part before it, delay included, so the scale runs from 0.5 to 1.5. The first callback of
  // the sequence itself comes at 2.5, and the interval ends it at 4.
  Sequence::Create(world)
      .Append(Tween::MoveY(mover, 4, 1).SetEase(Ease::Linear).OnComplete(world, Note('a')))
      .Join(Tween::MoveZ(mover, 2, 2).SetEase(Ease::Linear).SetDelay(0.5f))
      .Join(Tween::Scale(mover, 3, 1).SetEase(Ease::Linear))
      .AppendCallback(Note('b'))
      .AppendInterval(1.5f)
      .SetEase(Ease::InQuad)
      .OnComplete(world, Note('c'));
  Run(2);  // A quarter of its four seconds.
  // Half of the time squared is a quarter, so the parts stand at 1 s: y is done, z is a quarter of
  // the way and the scale is half way.
  EXPECT_THAT(mover.Position(), IsNear(Vec3(0, 4, 0.5f), 1e-3f));
  EXPECT_NEAR(mover.LocalScale().x, 2, 1e-3);
  Run(1.5f);
  // At 3.5 s the parts stand at 0.875 * 0.875 * 4 = 3.06 s, past the callback but not at the end.
  EXPECT_EQ(calls, "ab");
  Run(0.5f);
  EXPECT_EQ(calls, "abc");
}

TEST_P(TweenTest, ALongFrameSkipsNothingAndKeepsTheOrder) {
  Sequence::Create(world)
      .Append(Tween::MoveY(mover, 1, 0.01f))
      .AppendCallback([this] {
        // Multiplying the current height shows the order: it gives -8 only if the first move has
        // already landed on 1.
        mover.SetPosition({0, mover.Position().y * -8, 0});
      })
      .Join(Tween::MoveY(mover, 0, 0.18f).SetEase(Ease::Linear));
  world.Step(0.1f);
  // The joined move starts at 0.01 s from -8. The frame leaves it 0.09 of its 0.18 s, so it is
  // half way.
  EXPECT_NEAR(mover.Position().y, -4, 1e-3);
}

TEST_P(TweenTest, EndsSilentlyWithItsOwnerOrAnyTarget) {
  GameObject& doomed = GameObject::Create("Doomed");
  // The three cases are a doomed owner with a living target, a doomed target with a living owner,
  // and a doomed target inside a sequence. None of them may call back.
  Tween::MoveY(mover, 1, 1).OnComplete(doomed, Note('a'));
  Tween::MoveY(doomed.GetTransform(), 1, 1).OnComplete(world, Note('b'));
  Sequence::Create(world).Append(Tween::MoveZ(doomed.GetTransform(), 1, 1)).OnComplete(world, Note('c'));
  doomed.Destroy();
  Run(2);
  EXPECT_EQ(calls, "");
}

}  // namespace
}  // namespace engine
