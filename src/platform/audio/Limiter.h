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

  void Process(std::span<float> samples);

 private:
  static constexpr size_t BlockSize = 96;

  void BeginBlock();

  std::array<float, 2 * BlockSize> _delayed{};
  size_t _cursor = 0;
  float _gainFrom = 1;
  float _gainTo = 1;
};

}  // namespace platform
