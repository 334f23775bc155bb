// Slows the frames of a screen on which little moves, such as a board with embers drifting under a still interface,
// and brings them back up as soon as the player touches anything or something else changes.
#pragma once

#include <algorithm>

namespace platform {

class QuietPacing {
 public:
  // Embers and flames drift about a pixel from one such frame to the next.
  static constexpr int QuietFramesPerSecond = 30;
  // How long a screen stays quiet before its frames slow down, so that a short pause in an animation does not.
  static constexpr float SettleSeconds = 1;

  // `hadEvents`: the window reported input, or anything else, before the frame. `isQuiet`: the frame changed only
  // what lies under an interface that stayed as it was, or nothing.
  void OnFrame(float seconds, bool hadEvents, bool isQuiet) {
    _quietFor = hadEvents || !isQuiet ? 0 : _quietFor + seconds;
  }

  bool IsSlowed() const { return _quietFor >= SettleSeconds; }
  int FramesPerSecond(int target) const { return IsSlowed() ? std::min(target, QuietFramesPerSecond) : target; }

 private:
  float _quietFor = 0;
};

}  // namespace platform
