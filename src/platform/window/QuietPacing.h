// Slows the frames of a screen on which little moves, such as a board with embers drifting under a still interface,
// and brings them back up as soon as the player touches anything or something else changes. Slower still while the
// window is in the background, where the player has gone to another program and left the board waiting.
#pragma once

#include <algorithm>

namespace platform {

class QuietPacing {
 public:
  // Embers and flames drift about a pixel from one such frame to the next.
  static constexpr int QuietFramesPerSecond = 30;
  // Enough to show that the game is alive behind another program's window, at a third of the cost.
  static constexpr int BackgroundFramesPerSecond = 10;
  // How long a screen stays quiet before its frames slow down, so that a short pause in an animation does not.
  static constexpr float SettleSeconds = 1;

  // `hadEvents`: the window reported input, or anything else, before the frame. `isQuiet`: the frame changed only
  // what lies under an interface, or under a dimming page, that stayed as it was, or nothing.
  void OnFrame(float seconds, bool hadEvents, bool isQuiet) {
    _quietFor = hadEvents || !isQuiet ? 0 : _quietFor + seconds;
  }

  bool IsSlowed() const { return _quietFor >= SettleSeconds; }
  // `hasFocus`: the window takes the keyboard and pointer, as the one the player is using.
  int FramesPerSecond(int target, bool hasFocus = true) const {
    if (!IsSlowed()) return target;
    return std::min(target, hasFocus ? QuietFramesPerSecond : BackgroundFramesPerSecond);
  }

 private:
  float _quietFor = 0;
};

}  // namespace platform
