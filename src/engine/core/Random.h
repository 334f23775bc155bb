// A small pseudo-random generator that gives the same draws on every platform.
#pragma once

#include <cstdint>

namespace engine {

// Get one from World::NewRandom, so that a play can be repeated from the world's seed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  std::uint64_t NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
  }

  // From `min` inclusive to `max` exclusive; `min` when that range is empty.
  int Next(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
  }

  // In [0, 1).
  float NextFloat() { return static_cast<float>(NextBits() >> 40U) * 0x1p-24f; }
  float Range(float min, float max) { return min + (max - min) * NextFloat(); }

 private:
  std::uint64_t _state;
};

}  // namespace engine
