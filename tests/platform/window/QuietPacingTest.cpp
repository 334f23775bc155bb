/*
 * Checks when the frame rate drops on a screen where nothing happens and when it returns. The
 * tests feed QuietPacing made-up frame times through OnFrame, so no real time passes, and then ask
 * which rate it would give for a display. Quiet time adds up from frame to frame within one
 * object, so the order of the passes matters.
 */
#include <gtest/gtest.h>

#include "platform/window/QuietPacing.h"

namespace platform {
namespace {

constexpr float Frame = 1.0f / 60;

void Pass(QuietPacing& pacing, int frames, bool hadEvents, bool isQuiet) {
  for (int i = 0; i < frames; ++i) pacing.OnFrame(Frame, hadEvents, isQuiet);
}

TEST(QuietPacingTest, SlowsAScreenThatHasStayedQuietForASecondAndNotOneThatPausesBriefly) {
  QuietPacing pacing;
  Pass(pacing, 50, false, true);
  EXPECT_EQ(pacing.FramesPerSecond(60), 60) << "quiet for less than a second";
  EXPECT_EQ(pacing.FramesPerSecond(60, false), 60) << "a battle in a window in the background";
  Pass(pacing, 1, false, false);
  Pass(pacing, 50, false, true);
  EXPECT_EQ(pacing.FramesPerSecond(60), 60) << "a busy frame starts the second again";
  // With the 50 frames before, this makes 61 frames or about 1.02 seconds, one frame more than a
  // second so that rounding in the sum cannot decide the result.
  Pass(pacing, 11, false, true);
  EXPECT_TRUE(pacing.IsSlowed());
  EXPECT_EQ(pacing.FramesPerSecond(60), QuietPacing::QuietFramesPerSecond);
  EXPECT_EQ(pacing.FramesPerSecond(144), QuietPacing::QuietFramesPerSecond);
  EXPECT_EQ(pacing.FramesPerSecond(24), 24) << "a display slower than that keeps its own rate";
  EXPECT_EQ(pacing.FramesPerSecond(60, false), QuietPacing::BackgroundFramesPerSecond) << "in the background";
}

// A tap on a slowed screen, or anything else that changes, must be answered at the full rate from the next frame on.
TEST(QuietPacingTest, ComesBackToTheFullRateAtOnce) {
  struct Case {
    const char* what;
    bool hadEvents;
    bool isQuiet;
  };
  // Each case breaks the quiet in one way only: input while the screen reports itself quiet, then
  // a screen that is not quiet without input.
  for (const Case& test : {Case{"input", true, true}, Case{"a change over the interface", false, false}}) {
    QuietPacing pacing;
    Pass(pacing, 120, false, true);
    ASSERT_TRUE(pacing.IsSlowed()) << test.what;
    // One frame as long as a slowed frame lasts must be enough to end the slowing.
    pacing.OnFrame(1.0f / QuietPacing::QuietFramesPerSecond, test.hadEvents, test.isQuiet);
    EXPECT_FALSE(pacing.IsSlowed()) << test.what;
    EXPECT_EQ(pacing.FramesPerSecond(60), 60) << test.what;
    EXPECT_EQ(pacing.FramesPerSecond(60, false), 60) << test.what << ", in the background";
  }
}

}  // namespace
}  // namespace platform
