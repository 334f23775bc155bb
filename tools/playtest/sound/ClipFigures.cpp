/*
 * Measures a clip by synthesising it twice, with its room and without, and examining the samples:
 * length, peak, loudness, clicks, and the energy at the two ends of the spectrum by a Fourier
 * transform. LoudestStretch slides a window over the signal as a small speaker would play it.
 */
#include "playtest/sound/ClipFigures.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

#include "platform/audio/Filter.h"
#include "platform/audio/Synthesizer.h"

namespace playtest {
namespace {

using platform::SampleRate;

// In place, of a length that is a power of two.
void Transform(std::vector<std::complex<double>>& values) {
  const size_t size = values.size();
  // Puts the values in bit-reversed order, which the passes below need; `j` is `i` with its bits
  // mirrored. For a size of 8, 1 trades places with 4 and 3 with 6. Swapping only when i < j keeps
  // a pair from being swapped back.
  for (size_t i = 1, j = 0; i < size; ++i) {
    size_t bit = size >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  // Each pass joins neighbouring transforms of half the length into one, until a single transform
  // covers everything.
  for (size_t length = 2; length <= size; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
    for (size_t start = 0; start < size; start += length) {
      std::complex<double> twiddle = 1;
      for (size_t k = 0; k < length / 2; ++k) {
        const std::complex<double> even = values[start + k];
        const std::complex<double> odd = twiddle * values[start + k + length / 2];
        values[start + k] = even + odd;
        values[start + k + length / 2] = even - odd;
        twiddle *= turn;
      }
    }
  }
}

// Needs at least 48 samples for the spans below; MeasureClip tests the length first and counts a
// shorter clip as clicking.
bool Clicks(std::span<const float> samples) {
  const double offset = std::reduce(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
  return platform::MeasurePeak(samples.first(3)) >= 0.01f || platform::MeasurePeak(samples.last(48)) >= 0.001f ||
         std::abs(offset) >= 1e-4;
}

}  // namespace

bool IsTap(std::string_view clip) {
  constexpr std::string_view Taps[] = {"Sounds/ButtonNeutral", "Sounds/ButtonNegative", "Sounds/SlotPlace",
                                       "Sounds/ItemRelease"};
  return std::ranges::find(Taps, clip) != std::end(Taps);
}

// The floor is where the formula itself gives -120, so there is no jump, and zero never reaches
// the logarithm.
float Decibels(double power) { return power > 1e-12 ? static_cast<float>(10 * std::log10(power)) : -120; }

std::pair<float, float> EnergyOutside(std::span<const float> samples, float low, float high) {
  // Pads with zeros to the next power of two, as Transform requires: 3000 samples become 4096.
  size_t size = 1;
  while (size < samples.size()) size <<= 1;
  std::vector<std::complex<double>> values(size);
  std::ranges::copy(samples, values.begin());
  Transform(values);

  const double binHertz = static_cast<double>(SampleRate) / static_cast<double>(size);
  double total = 0;
  double below = 0;
  double above = 0;
  // Skips bin 0, the constant offset, and the upper half, which mirrors the lower for real input.
  for (size_t k = 1; k < size / 2; ++k) {
    const double power = std::norm(values[k]);
    const double hertz = static_cast<double>(k) * binHertz;
    total += power;
    if (hertz < low) below += power;
    if (hertz > high) above += power;
  }
  if (total == 0) return {0, 0};
  return {static_cast<float>(below / total), static_cast<float>(above / total)};
}

std::pair<float, size_t> LoudestStretch(std::span<const float> samples, float seconds) {
  const auto window = static_cast<size_t>(seconds * SampleRate);
  platform::Filter speaker(platform::Filter::Pass::High, 150, 0.5f);
  // A ring of the last `window` powers: the slot of the new sample still holds the one that leaves
  // the window, which is zero until the ring is full.
  std::vector<double> powers(window);
  double sum = 0;
  double loudest = 0;
  size_t end = std::min(window, samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const float heard = speaker.Process(samples[i]);
    double& power = powers[i % window];
    sum += heard * heard - power;
    power = static_cast<double>(heard) * heard;
    if (sum > loudest) {
      loudest = sum;
      end = i + 1;
    }
  }
  // Divides by the whole window even if the signal is shorter, so a short sound counts as quieter.
  // `seconds` must give at least one sample.
  return {Decibels(loudest / static_cast<double>(window)), end > window ? end - window : 0};
}

ClipFigures MeasureClip(const engine::AudioClip& clip) {
  const std::vector<float> samples = platform::Synthesize(clip);
  engine::AudioClip dry = clip;
  dry.room = 0;
  const auto [bass, treble] = EnergyOutside(samples, 150, 10000);
  return {
      .name = clip.name,
      .seconds = static_cast<float>(samples.size()) / SampleRate,
      .drySeconds = static_cast<float>(platform::Synthesize(dry).size()) / SampleRate,
      .peak = platform::MeasurePeak(samples),
      .loudness = platform::MeasureLoudness(samples),
      .bassShare = bass,
      .trebleShare = treble,
      .clicks = samples.size() < 48 || Clicks(samples),
  };
}

}  // namespace playtest
