// The curves along which a tween travels from its start to its end.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  OutQuint,
  OutExpo,
  InCirc,
  InBack,
  OutBack,
};

// `t` runs from 0 to 1. So does the result, exactly, though the back eases leave that range on the way.
inline float Evaluate(Ease ease, float t) {
  constexpr float Overshoot = 1.70158f;  // Goes 10% past the end.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutQuint: return 1 - left * left * left * left * left;
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::OutBack: return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
  }
  return t;
}

}  // namespace engine
