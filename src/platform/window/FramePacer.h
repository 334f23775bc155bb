// Spaces frames evenly, and measures them.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace platform {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Sleeps until the next frame is due. Returns the seconds since the last call.
  float Wait(int framesPerSecond) {
    return Wait(framesPerSecond, [](Clock::time_point due) { std::this_thread::sleep_until(due); });
  }

  // The same, through `sleepUntil(due)`, which may return early, as for input: the frames that follow are then spaced
  // from that moment.
  template <class SleepUntil>
  float Wait(int framesPerSecond, SleepUntil&& sleepUntil) {
    // A little short, so that where the display paces the frames, this never makes one miss its turn.
    const auto period = std::chrono::microseconds(980'000) / framesPerSecond;
    _due = std::max(_due + period, Clock::now());
    sleepUntil(_due);
    const Clock::time_point now = Clock::now();
    _due = std::min(_due, now);
    return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
  }

 private:
  Clock::time_point _due;
  Clock::time_point _last = Clock::now();
};

}  // namespace platform
