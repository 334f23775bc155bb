// Spaces frames evenly, and measures them.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace platform {

class FramePacer {
 public:
  // Sleeps until the next frame is due. Returns the seconds since the last call.
  float Wait(int framesPerSecond) {
    // A little short, so that where the display paces the frames, this never makes one miss its turn.
    const auto period = std::chrono::microseconds(980'000) / framesPerSecond;
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _due;
  Clock::time_point _last = Clock::now();
};

}  // namespace platform
