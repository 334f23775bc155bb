/*
 * Follows the tutorial's step counter, its hand and its speech bubble through the overlay that the
 * service drives. Each test starts with a fresh app and a real stage, puts targets on the hud and
 * runs the time to the moments at which an animation should have reached a known pose. The step is
 * kept in the preferences, which outlast a restart within a test.
 */
#include "content/kit/UiKit.h"
#include "content/scenes/Stage.h"
#include "game/services/ITutorialService.h"
#include "game/services/TutorialServiceContainer.h"
#include "support/GameTest.h"

namespace game {
namespace {

class TutorialServiceTest : public GameTest {
 protected:
  void SetUp() override { Restart(); }

  // Fetches the service and the overlay anew, since those of the run before belong to an app that
  // has been replaced.
  void Restart() {
    StartWith([this] { hud = content::BuildStage().hud; });
    tutorial = Resolve<ITutorialService>();
    overlay = GetWorld().Find<TutorialServiceContainer>();
  }
  RectTransform& TargetAt(Vec2 point) { return content::AddRect(*hud, "Target", {.at = point}); }
  bool IsBubbleShown() const { return overlay->bubblePivot->GetObject().IsActiveInHierarchy(); }

  Ref<RectTransform> hud;
  Ref<ITutorialService> tutorial;
  Ref<TutorialServiceContainer> overlay;
};

TEST_F(TutorialServiceTest, StartsOverUntilItHasBeenFinished) {
  // 13 of the 14 steps are stored as 13, yet the next start begins at 0 again. Once the last one,
  // step 13, is done as well, the step reads -1 after a restart.
  for (int step = 0; step < 13; ++step) tutorial->SetTutorialStepCompleted();
  EXPECT_EQ(Preferences().GetInt("TutorialStep"), 13);
  Restart();
  for (int step = 0; step < 14; ++step) {
    EXPECT_EQ(tutorial->GetTutorialStep(), step);
    tutorial->SetTutorialStepCompleted();
  }
  Restart();
  EXPECT_EQ(tutorial->GetTutorialStep(), -1);
}

TEST_F(TutorialServiceTest, TheHandDragsToAndFroUntilAClickHintTakesOver) {
  const Vec3 from{-400, -900, 0};
  const Vec3 to{300, 100, 0};
  const RectTransform& hand = *overlay->handImage;
  tutorial->DragAndDropTutorial(TargetAt(from), TargetAt(to), 0.2f);
  // The hand is still at scale 0 when the delay ends, and half a second later it has its full size
  // at the first target. From there each leg takes one second.
  Run(0.2f);
  EXPECT_NEAR(hand.LocalScale().x, 0, 0.01f);
  Run(0.5f);
  EXPECT_NEAR(hand.LocalScale().x, 1, 0.01f);
  for (const Vec3& end : {from, to, from, to}) {
    EXPECT_THAT(hand.LocalPosition(), IsNear(end, 0.5f));
    Run(1);
  }

  // The offset is added to the target: 300 - 50 and 100 + 25 give (250, 125). The place is checked
  // at every beat, because a drag that was still running would pull the hand away.
  tutorial->ClickTutorial(TargetAt(to), {-50, 25}, 0);
  for (const float scale : {1.0f, 1.5f, 1.0f, 1.5f}) {
    Run(0.5f);
    EXPECT_NEAR(hand.LocalScale().x, scale, 0.01f);
    EXPECT_THAT(hand.LocalPosition(), IsNear(Vec3(250, 125, 0), 0.5f));
  }
  tutorial->SetTutorialStepCompleted();
  EXPECT_FALSE(hand.GetObject().IsActive());
}

TEST_F(TutorialServiceTest, ABubbleOutlastsItsStepUntilItIsHidden) {
  tutorial->BubbleTutorial(TargetAt({0, 0}), "Look!", 0);
  Run(0.75f);
  EXPECT_THAT(overlay->bubbleBG->AnchoredPosition(), IsNear(Vec2(0, 50), 0.1f));
  tutorial->SetTutorialStepCompleted();
  EXPECT_FALSE(IsBubbleShown());
  // The finished step took the bubble out of sight without dismissing it, so the next hint brings
  // it back, although that hint is just a click.
  tutorial->ClickTutorial(TargetAt({0, 0}), {0, 0}, 0);
  EXPECT_TRUE(IsBubbleShown());

  tutorial->HideBubbleTutorial();
  Run(0.25f);
  EXPECT_FALSE(IsBubbleShown());
  // Hiding a bubble that is already hidden must not leave an animation behind that shrinks or
  // closes the one shown right after it.
  tutorial->HideBubbleTutorial();
  tutorial->BubbleTutorial(TargetAt({0, 0}), "Again!", 0);
  Run(0.5f);
  EXPECT_TRUE(IsBubbleShown());
  EXPECT_EQ(overlay->bubblePivot->LocalScale(), Vec3(1));
}

TEST_F(TutorialServiceTest, TheBubbleStaysOnScreenWithItsArrowOnTheTarget) {
  const auto showAt = [&](Vec2 point) {
    tutorial->BubbleTutorial(TargetAt(point), "Here", 0, {0, 0});
    Run(0.75f);
    const RectTransform& body = *overlay->bubbleBody;
    // The two opposite corners bound the body as long as it is not rotated.
    for (const Vec2& corner : {body.LocalRect().min, body.LocalRect().max}) {
      const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(body.LocalToWorld({corner, 0}));
      EXPECT_TRUE((Rect{Vec2(0), ScreenSize}.Contains(onScreen))) << point.x << ", " << point.y;
    }
    return Vec2(overlay->bubblePivot->LocalPosition());
  };
  for (const Vec2& point : {Vec2(-750, -1400), Vec2(750, 0), Vec2(0, 0)})
    EXPECT_THAT(showAt(point), IsNear(point, 0.5f));
  // So close to the corner, just the body's place on the screen is checked, and not whether the
  // pivot meets the target.
  showAt({880, 1580});
}

TEST_F(TutorialServiceTest, ShowsNothingWithoutACamera) {
  // With no camera to place the hints by, the three calls must return without bringing up the
  // canvas.
  Camera::Main()->SetEnabled(false);
  tutorial->ClickTutorial(hud, {0, 0}, 0);
  tutorial->DragAndDropTutorial(hud, hud, 0);
  tutorial->BubbleTutorial(hud, "Here", 0);
  EXPECT_FALSE(overlay->canvas->IsLive());
}

}  // namespace
}  // namespace game
