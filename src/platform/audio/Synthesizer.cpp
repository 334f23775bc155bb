#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/Filter.h"
#include "platform/audio/NoteRenderer.h"

namespace platform {
namespace {

constexpr float HighestPeak = 0.98f;
constexpr float Inaudible = 0.001f;  // of a clip's peak
// Seconds for the echoes to fall by 60 dB, in a room of 1. A small room rings briefly as well as faintly, so that a
// tap in it stays a tap.
constexpr float LargestReverberation = 1.5f;

constexpr float BassCutoff = 90;  // hertz

constexpr size_t ToSamples(float seconds) { return static_cast<size_t>(seconds * SampleRate); }

std::vector<float> RenderLayers(const engine::AudioClip& clip) {
  std::minstd_rand noise;
  std::vector<float> mix;
  for (const auto& layer : clip.layers) {
    for (const auto& note : layer.notes) {
      const std::vector<float> samples = RenderNote(layer, note, noise);
      const size_t start = ToSamples(note.time);
      mix.resize(std::max(mix.size(), start + samples.size()));
      for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i];
    }
  }
  return mix;
}

// An echo that loses treble each time round, as between stone walls.
void AddEchoes(std::span<const float> dry, std::span<float> wet, size_t delay, size_t reverberation) {
  const float feedback = std::pow(0.001f, static_cast<float>(delay) / static_cast<float>(reverberation));
  std::vector<float> line(delay);
  float muffled = 0;
  for (size_t i = 0; i < dry.size(); ++i) {
    float& cell = line[i % delay];
    wet[i] += cell;
    muffled += 0.6f * (cell - muffled);
    cell = dry[i] + feedback * muffled;
  }
}

// Smears separate echoes into a wash without colouring them.
void Diffuse(std::span<float> samples, size_t delay) {
  std::vector<float> line(delay);
  for (size_t i = 0; i < samples.size(); ++i) {
    float& cell = line[i % delay];
    const float fed = samples[i] + 0.6f * cell;
    samples[i] = cell - 0.6f * fed;
    cell = fed;
  }
}

void AddRoom(std::vector<float>& samples, float amount) {
  // Primes, so that the echoes never line up into a pitch.
  constexpr std::array<size_t, 6> EchoDelays = {1193, 1361, 1543, 1721, 1933, 2161};
  constexpr std::array<size_t, 3> DiffusionDelays = {613, 283, 107};

  const size_t reverberation = ToSamples(LargestReverberation * amount);
  samples.resize(samples.size() + reverberation);
  std::vector<float> wet(samples.size());
  for (const size_t delay : EchoDelays) AddEchoes(samples, wet, delay, reverberation);
  for (const size_t delay : DiffusionDelays) Diffuse(wet, delay);
  Filter noBoom(Filter::Pass::High, 250);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] += amount / EchoDelays.size() * noBoom.Process(wet[i]);
  }
}

// Takes out the offset, and the deep bass that a phone's speaker cannot play and that would only spend the mix's
// headroom; and the fizz that tires the ear.
void LimitBand(std::span<float> samples) {
  Filter noRumble(Filter::Pass::High, BassCutoff);
  Filter noFizz(Filter::Pass::Low, 11000);
  for (float& sample : samples) sample = noFizz.Process(noRumble.Process(sample));
}

void TrimTail(std::vector<float>& samples) {
  const float floor = MeasurePeak(samples) * Inaudible;
  while (!samples.empty() && std::abs(samples.back()) <= floor) samples.pop_back();
  const size_t fade = std::min(samples.size(), ToSamples(0.01f));
  for (size_t i = 0; i < fade; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

void Normalise(std::span<float> samples, float loudness) {
  if (samples.empty()) return;
  const float wanted = std::pow(10.0f, (loudness - MeasureLoudness(samples)) / 20);
  const float gain = std::min(wanted, HighestPeak / MeasurePeak(samples));
  for (float& sample : samples) sample *= gain;
}

}  // namespace

std::vector<float> Synthesize(const engine::AudioClip& clip) {
  std::vector<float> samples = RenderLayers(clip);
  if (clip.room > 0) AddRoom(samples, clip.room);
  LimitBand(samples);
  TrimTail(samples);
  Normalise(samples, StandardLoudness + clip.level);
  return samples;
}

float MeasureLoudness(std::span<const float> samples) {
  constexpr size_t Window = ToSamples(0.15f);
  Filter speaker(Filter::Pass::High, 150, 0.5f);
  std::vector<float> powers(Window);
  double sum = 0;
  double loudest = 1e-12;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float heard = speaker.Process(samples[i]);
    float& power = powers[i % Window];
    sum -= power;
    power = heard * heard;
    sum += power;
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(10 * std::log10(loudest / Window));
}

float MeasurePeak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace platform
