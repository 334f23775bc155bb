/*
 * Tweens the panel down by its own height or back to 0, both through Slide.
 */
#include "game/board/BoardStateController.h"

namespace game {

void BoardStateController::ChangeGamePlayState(bool isPlaying) { Slide(isPlaying, isPlaying ? 0 : 3); }

void BoardStateController::Test() {
  Log::Error("{}", ScreenSize.y);
  _test = !_test;
  Slide(_test, 0);
}

void BoardStateController::Slide(bool away, float delay) {
  // A slide still under way must end before another moves the same panel.
  _sequence.Kill(true);
  _sequence = Tween::AnchorPosY(rectTransform, away ? -rectTransform->Size().y : 0, 0.85f)
                  .SetEase(Ease::OutQuint)
                  .SetDelay(delay);
}

}  // namespace game
