#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/Synthesizer.h"

namespace platform {

void Limiter::Process(std::span<float> samples) {
  for (float& sample : samples) {
    const size_t offset = _cursor % BlockSize;
    if (offset == 0) BeginBlock();
    const float gain = std::lerp(_gainFrom, _gainTo, static_cast<float>(offset) / BlockSize);
    sample = gain * std::exchange(_delayed[_cursor], sample);
    _cursor = (_cursor + 1) % _delayed.size();
  }
}

// Each ramp ends at a gain that is safe for this block and the next, so both ends of every ramp are
// safe for the block that it spans.
void Limiter::BeginBlock() {
  constexpr float Recovery = 0.012f;  // a block; most of the gain is back after 200 ms
  const float safe = Ceiling / std::max(MeasurePeak(_delayed), Ceiling);
  _gainFrom = _gainTo;
  _gainTo = std::min(safe, std::lerp(_gainTo, 1.0f, Recovery));
}

}  // namespace platform
