// What the sound tool measures of one clip, rendered on its own as the game would synthesise it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/device/AudioClip.h"

namespace playtest {

struct ClipFigures {
  std::string name;
  float seconds = 0;      // with its reverberation
  float drySeconds = 0;   // the same recipe with no room
  float peak = 0;         // of full scale
  float loudness = 0;     // decibels: the loudest 150 ms through a small speaker (platform::MeasureLoudness)
  float bassShare = 0;    // of its energy, below 150 Hz
  float trebleShare = 0;  // of its energy, above 10 kHz
  bool clicks = false;    // it starts or ends with a jump, or carries an offset
};

ClipFigures MeasureClip(const engine::AudioClip& clip);

// The shares of the signal's energy below `low` and above `high` hertz.
std::pair<float, float> EnergyOutside(std::span<const float> samples, float low, float high);

// Decibels of the mean power, through a small speaker, of the loudest `seconds` of the signal, and where they start
// (in samples).
std::pair<float, size_t> LoudestStretch(std::span<const float> samples, float seconds);

// The mean power of a signal in decibels; -120 for silence.
float Decibels(double power);

}  // namespace playtest
