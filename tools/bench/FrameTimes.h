// Times frames one by one, for the figures that a mean hides.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

class FrameTimes {
 public:
  // Returns the seconds that `frame` took.
  template <class Frame>
  double Measure(const Frame& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    return _seconds.emplace_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }

  // In seconds. Needs a frame.
  double Mean() const {
    double sum = 0;
    for (const double seconds : _seconds) sum += seconds;
    return sum / static_cast<double>(_seconds.size());
  }

  // The milliseconds within which that share of the frames was done; 1 gives the worst. Needs a frame.
  double Percentile(double share) {
    std::ranges::sort(_seconds);
    return 1000 * _seconds[static_cast<std::size_t>(share * static_cast<double>(_seconds.size() - 1))];
  }

 private:
  std::vector<double> _seconds;
};

}  // namespace bench
