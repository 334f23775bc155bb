/*
 * Checks how the platform fits a portrait picture into a window and turns SDL mouse and touch
 * events into the engine's pointer. Viewport is tested on its own as plain arithmetic. For input,
 * the fixture hands one SDL event at a time to PointerInput, steps the world, and the test then
 * reads the shared Pointer::Current().
 */
#include <SDL_events.h>

#include "platform/window/PointerInput.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using engine::Pointer;

// The largest picture that the driver can draw is given as its longest side.
TEST(ViewportTest, CentresTheLargestPortraitPictureThatFits) {
  struct Case {
    PixelSize window;
    PixelSize size;
    glm::ivec2 corner;
    // The default sets no limit in practice, so that only the last two cases test the cap.
    int longestSide = std::numeric_limits<int>::max();
  };
  // At 1920 x 1080 the height decides: 1080 * 9 / 16 = 607.5, rounded to 608, and (1920 - 608) / 2
  // leaves 656 on the left. An empty window still yields a picture of 1 x 1. With 32000 x 32000
  // the cap of 16384 decides, not the window.
  for (const Case& expected :
       {Case{{540, 960}, {540, 960}, {0, 0}}, Case{{1920, 1080}, {608, 1080}, {656, 0}},
        Case{{270, 1000}, {270, 480}, {0, 260}}, Case{{0, 0}, {1, 1}, {0, 0}},
        Case{{32000, 32000}, {9216, 16384}, {11392, 7808}, 16384}, Case{{540, 960}, {540, 960}, {0, 0}, 16384}}) {
    const Viewport viewport(expected.window, expected.longestSide);
    EXPECT_EQ(viewport.size, expected.size) << expected.window.x;
    EXPECT_EQ(viewport.corner, expected.corner) << expected.window.x;
  }
}

// A wide window of 1000 x 480 on a display of twice the density: the picture spans x 365 to 635.
class PointerInputTest : public engine::WorldTest {
 protected:
  void Send(const SDL_Event& event) {
    input.Handle(event, Viewport({2000, 960}), {1000, 480});
    Step();
  }
  void Button(Uint32 type, Uint8 button, int x, int y) {
    Send({.button = {.type = type, .button = button, .x = x, .y = y}});
  }
  void Finger(Uint32 type, SDL_FingerID finger, float y) {
    Send({.tfinger = {.type = type, .fingerId = finger, .x = 0.5f, .y = y}});
  }

  PointerInput input;
  Pointer& pointer = Pointer::Current();
};

TEST_F(PointerInputTest, MapsTheLeftButtonToScreenPointsUntilFocusIsLost) {
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 240);
  EXPECT_FALSE(pointer.IsHeld());

  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 365, 0);
  EXPECT_TRUE(pointer.IsHeld());
  // The values fit the middle of the window point: 365.5 * 2 - 730 = 1 across, and 960 - 0.5 * 2 =
  // 959 up, as y counts from the bottom.
  EXPECT_NEAR(pointer.Position().x, 1, 0.01);
  EXPECT_NEAR(pointer.Position().y, 959, 0.01);

  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_FALSE(pointer.IsHeld());
}

TEST_F(PointerInputTest, ASecondFingerTakesOverOnlyWithMultiTouch) {
  for (const bool multiTouch : {false, true}) {
    input.multiTouch = multiTouch;
    Finger(SDL_FINGERDOWN, 1, 0.25f);
    Finger(SDL_FINGERDOWN, 2, 0.5f);
    Finger(SDL_FINGERMOTION, 2, 0.75f);
    // SDL gives a finger's y as a share from the top, so 0.75 becomes 960 * 0.25 = 240 and the
    // first finger's 0.25 becomes 720.
    EXPECT_FLOAT_EQ(pointer.Position().y, multiTouch ? 240 : 720);
    Finger(SDL_FINGERUP, 2, 0.75f);
    EXPECT_EQ(pointer.IsHeld(), !multiTouch);
    Finger(SDL_FINGERUP, 1, 0.25f);
    EXPECT_FALSE(pointer.IsHeld());
  }
}

}  // namespace
}  // namespace platform
