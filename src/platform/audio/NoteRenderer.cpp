/*
 * Renders one note into a fresh mono buffer. RenderNote sizes it from attack, hold and decay, then
 * fills it with noise or with a sum of partials; both already carry the hold and the decay. The
 * filter, the drive, the attack with the tremolo, and the final scaling follow in that order. The
 * scaling comes last because each earlier step can change the peak. The noise generator belongs to
 * the caller and moves on with each noise note.
 */
#include "platform/audio/NoteRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "platform/audio/Filter.h"
#include "platform/audio/Synthesizer.h"

namespace platform {
namespace {

using Layer = engine::SoundLayer;

constexpr float Step = 1.0f / SampleRate;
constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float HighestPartial = 16000;  // hertz
constexpr size_t ControlPeriod = 16;     // samples between updates of pitch and cutoff

// Rounds off the jump of a saw or a square, which would otherwise alias into a metallic whine.
float EdgeCorrection(float phase, float advance) {
  // The correction is -1 at phase 0 and nears 1 just before the wrap, so both sides of the saw's
  // jump from 1 to -1 meet at 0. The two zones, each one advance wide, stay apart only while the
  // advance is at most half a turn.
  if (phase < advance) {
    const float x = 1 - phase / advance;
    return -x * x;
  }
  if (phase > 1 - advance) {
    const float x = 1 + (phase - 1) / advance;
    return x * x;
  }
  return 0;
}

float Saw(float phase, float advance) { return 2 * phase - 1 - EdgeCorrection(phase, advance); }

float Oscillate(Layer::Wave wave, float phase, float advance) {
  switch (wave) {
    case Layer::Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Layer::Wave::Saw: return Saw(phase, advance);
    // The difference of two saws half a turn apart: at phase 0.25 it is -0.5 - 0.5 = -1, at 0.75
    // it is 1. Both edges are thus rounded by Saw.
    case Layer::Wave::Square: return Saw(phase, advance) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, advance);
    default: return std::sin(Turn * phase);
  }
}

float PitchFactor(const Layer& layer, float time) {
  // The pitch starts at `bend` times the note's and settles towards 1. With a bend of 2, the
  // factor after one `glide` is 2 to the power 0.05, about 1.035.
  return std::pow(layer.bend, std::exp(-3 * time / layer.glide)) *
         (1 + layer.vibrato.depth * std::sin(Turn * layer.vibrato.hertz * time));
}

// Falls like a struck object, yet reaches exactly 0 when `progress` reaches 1.
float Fall(float progress) {
  // Progress is negative during attack and hold, and the clamp keeps the gain at 1 there. Halfway
  // through the decay it is 0.0625.
  const float left = std::clamp(1 - progress, 0.0f, 1.0f);
  return left * left * left * left;
}

void AddPartial(std::span<float> samples, const Layer& layer, const Layer::Partial& partial, float hertz) {
  // Judged by the note's plain pitch, before bend and vibrato.
  if (hertz * partial.ratio > HighestPartial) return;
  const float decayStart = layer.attack + layer.hold;
  float phase = 0;
  float advance = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * Step;
    const float progress = (time - decayStart) / (layer.decay * partial.life);
    // Progress only grows, so nothing after this would sound. A partial with a life of 0.5 ends
    // after half the decay.
    if (progress >= 1) break;
    if (i % ControlPeriod == 0) {
      // At most 0.45 of a turn per sample, or 21600 hertz. This stays below half the sample rate,
      // and one subtraction is enough to wrap the phase.
      advance = std::min(hertz * partial.ratio * PitchFactor(layer, time) * Step, 0.45f);
    }
    samples[i] += partial.gain * Fall(progress) * Oscillate(layer.wave, phase, advance);
    phase += advance;
    if (phase >= 1) phase -= 1;
  }
}

void AddNoise(std::span<float> samples, const Layer& layer, std::minstd_rand& noise) {
  for (size_t i = 0; i < samples.size(); ++i) {
    // The low 16 bits, 0 to 65535, become -1 to 1.
    const float white = static_cast<float>(noise() & 0xFFFF) / 32767.5f - 1;
    const float time = static_cast<float>(i) * Step;
    samples[i] += white * Fall((time - layer.attack - layer.hold) / layer.decay);
  }
}

// Moves between the cutoffs by equal musical intervals. `progress` is at least 0 and below 1.
float CutoffAt(std::span<const float> cutoffs, float progress) {
  // With cutoffs 500, 1000 and 4000, a progress of 0.75 gives position 1.5: halfway from 1000 to
  // 4000 by ratio, which is 2000. A single cutoff is its own successor and stays constant.
  const float position = progress * static_cast<float>(cutoffs.size() - 1);
  const auto index = static_cast<size_t>(position);
  const float next = cutoffs[std::min(index + 1, cutoffs.size() - 1)];
  return cutoffs[index] * std::pow(next / cutoffs[index], position - static_cast<float>(index));
}

void ApplyFilter(std::span<float> samples, const Layer& layer) {
  if (layer.cutoffs.empty()) return;
  Filter filter(layer.pass, layer.cutoffs.front(), layer.resonance);
  for (size_t i = 0; i < samples.size(); ++i) {
    if (i % ControlPeriod == 0) {
      const float progress = static_cast<float>(i) / static_cast<float>(samples.size());
      filter.Tune(CutoffAt(layer.cutoffs, progress));
    }
    samples[i] = filter.Process(samples[i]);
  }
}

void ScaleToPeak(std::span<float> samples, float peak) {
  const float current = MeasurePeak(samples);
  // Silence has no peak to scale, and dividing by it would fill the buffer with NaN.
  if (current == 0) return;
  for (float& sample : samples) sample *= peak / current;
}

void ApplyDrive(std::span<float> samples, float drive) {
  if (drive <= 0) return;
  // Setting the peak to `drive` first makes the distortion independent of how much the filter took
  // away. At a drive of 3 the peak becomes 0.995, while a sample a third as high becomes 0.76.
  ScaleToPeak(samples, drive);
  for (float& sample : samples) sample = std::tanh(sample);
}

void ApplyAttackAndTremolo(std::span<float> samples, const Layer& layer) {
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * Step;
    // An attack of 0 never enters here, so it is never divided by.
    if (time < layer.attack) {
      const float x = time / layer.attack;
      samples[i] *= x * x * (3 - 2 * x);
    }
    if (layer.tremolo.depth > 0) {
      // Swings between 1 and 1 - depth, starting at 1.
      samples[i] *= 1 - layer.tremolo.depth * (1 - std::cos(Turn * layer.tremolo.hertz * time)) / 2;
    }
  }
}

}  // namespace

std::vector<float> RenderNote(const Layer& layer, const Layer::Note& note, std::minstd_rand& noise) {
  const float seconds = layer.attack + layer.hold + layer.decay;
  std::vector<float> samples(static_cast<size_t>(seconds * SampleRate));
  if (layer.wave == Layer::Wave::Noise) {
    AddNoise(samples, layer, noise);
  } else {
    for (const auto& partial : layer.partials) AddPartial(samples, layer, partial, note.hertz);
  }
  ApplyFilter(samples, layer);
  ApplyDrive(samples, layer.drive);
  ApplyAttackAndTremolo(samples, layer);
  ScaleToPeak(samples, layer.gain * note.gain);
  return samples;
}

}  // namespace platform
