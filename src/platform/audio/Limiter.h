// Keeps a signal under a ceiling by turning it down smoothly just before each peak, so that nothing
// is ever cut off. Seeing a peak coming costs a delay of two blocks, about 4 ms.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace platform {

class Limiter {
 public:
  static constexpr float Ceiling = 0.9f;
  static constexpr size_t Latency = 192;  // samples by which the output lags its input

  void Process(std::span<float> samples);

 private:
  static constexpr size_t BlockSize = Latency / 2;

  void BeginBlock();

  std::array<float, 2 * BlockSize> _delayed{};
  size_t _cursor = 0;
  float _gainFrom = 1;
  float _gainTo = 1;
};

}  // namespace platform
