// A two-pole state-variable filter, which stays stable while its cutoff is swept.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/device/AudioClip.h"
#include "platform/audio/Synthesizer.h"

namespace platform {

// Filters one signal sample by sample: Tune turns the cutoff into coefficients, and Process
// combines them with two running states. These carry over between calls, so each signal needs its
// own filter.
class Filter {
 public:
  using Pass = engine::SoundLayer::Pass;

  Filter(Pass pass, float hertz, float resonance = 0.7f) : _pass(pass), _damping(1 / resonance) { Tune(hertz); }

  void Tune(float hertz) {
    // The cap keeps the tangent finite, as it grows without bound towards half the sample rate.
    _slope = std::tan(std::numbers::pi_v<float> * std::min(hertz / SampleRate, 0.45f));
    _scale = 1 / (1 + _slope * (_slope + _damping));
  }

  float Process(float input) {
    if (_pass == Pass::All) return input;
    const float band = _scale * (_bandState + _slope * (input - _lowState));
    const float low = _lowState + _slope * band;
    _bandState = 2 * band - _bandState;
    _lowState = 2 * low - _lowState;
    if (_pass == Pass::Low) return low;
    // Damping scales the band to unit gain at the cutoff.
    if (_pass == Pass::Band) return _damping * band;
    return input - _damping * band - low;
  }

 private:
  Pass _pass;
  float _damping;
  float _slope = 0;
  float _scale = 1;
  float _bandState = 0;
  float _lowState = 0;
};

}  // namespace platform
