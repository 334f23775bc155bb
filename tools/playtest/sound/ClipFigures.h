// What the sound tool measures of one clip, rendered on its own as the game would synthesise it.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/device/AudioClip.h"

namespace playtest {

// What every clip must be.
inline constexpr float LongestTap = 0.3f;  // seconds, with the room, for the sound of a tap on the board
inline constexpr float MostTail = 2.5f;    // times the length without the room
inline constexpr float MostBass = 0.4f;    // of the energy, below 150 Hz, which a phone's speaker hardly plays

// The sounds of a tap on the board, which must be over before the next tap.
bool IsTap(std::string_view clip);

struct ClipFigures {
  std::string name;
  float seconds = 0;      // with its reverberation
  float drySeconds = 0;   // the same recipe with no room
  float peak = 0;         // of full scale
  float loudness = 0;     // decibels: the loudest 150 ms through a small speaker (platform::MeasureLoudness)
  float bassShare = 0;    // of its energy, below 150 Hz
  float trebleShare = 0;  // of its energy, above 10 kHz
  bool clicks = false;    // it starts or ends with a jump, or carries an offset

  float TailRatio() const { return seconds / std::max(drySeconds, 1e-3f); }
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
