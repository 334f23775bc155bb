// Turns a clip's recipe into mono samples.
#pragma once

#include <span>
#include <vector>

#include "engine/device/AudioClip.h"

namespace platform {

inline constexpr int SampleRate = 48000;

// The loudness of a clip whose level is 0, in decibels below full scale.
inline constexpr float StandardLoudness = -13;

// The same recipe always gives the same samples. They start and end at zero, stay within -1 to 1,
// and have the standard loudness plus the clip's level, as far as their peak leaves room for it.
std::vector<float> Synthesize(const engine::AudioClip& clip);

// The power of the loudest 150 ms in decibels, not counting the bass that a small speaker loses.
float MeasureLoudness(std::span<const float> samples);

float MeasurePeak(std::span<const float> samples);

}  // namespace platform
