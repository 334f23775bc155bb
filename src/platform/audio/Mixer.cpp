/*
 * Mixes playing clips into one signal, lowers the others while a priority clip opens, and passes
 * the sum through a limiter. Play adds a voice, and Render moves all voices on, drops the finished
 * ones and advances the clock that Play uses to spot repeats. A voice points at its clip's samples
 * in _clips, so these must stay in place while it plays.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Synthesizer.h"

namespace platform {
namespace {

// Copies closer together than this are heard as one hollow, louder sound.
constexpr double ShortestGap = 0.04 * SampleRate;
constexpr float FadeLength = 0.02f * SampleRate;
constexpr float GainPerCopy = 0.85f;

constexpr float DuckHold = Mixer::DuckSeconds * SampleRate;
// The dip comes in over 5 ms and goes over 100 ms: quick enough to clear the way, slow enough not to click or pump.
constexpr float DuckAttack = 0.005f * SampleRate;
constexpr float DuckRelease = 0.1f * SampleRate;

float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

}  // namespace

void Mixer::Add(const engine::AudioClip& clip, std::vector<float> samples) {
  // A name that is already present keeps its first samples. Capping repeat at 0 dB means that a
  // repeat is never louder.
  _clips.try_emplace(clip.name, Clip{.samples = std::move(samples),
                                     .priority = clip.priority,
                                     .repeatGain = FromDecibels(std::min(clip.repeat, 0.0f))});
}

int Mixer::Play(const engine::AudioClip& clip, float volume) {
  // Written this way round so that NaN is refused too.
  if (!(volume > 0)) return -1;
  Clip& played = _clips.at(clip.name);
  const std::vector<float>* samples = &played.samples;

  Voice* oldest = nullptr;
  int copies = 0;
  for (Voice& voice : _voices) {
    if (voice.samples != samples || voice.fade > 0) continue;
    // Positions move only in Render, so a second Play of a clip before the next Render finds
    // position 0 and is refused.
    if (voice.position < ShortestGap) return -1;
    // Voices are appended and erased in order, so the first match is the oldest.
    if (copies++ == 0) oldest = &voice;
  }
  // A linear fade to silence over 20 ms avoids a click; from then on the loop above no longer
  // counts this voice.
  if (copies >= MaxCopies) oldest->fade = oldest->gain / FadeLength;
  constexpr auto RepeatSamples = static_cast<size_t>(RepeatSeconds * SampleRate);
  const bool isRepeat = played.lastPlay.has_value() && _clock - *played.lastPlay < RepeatSamples;
  played.lastPlay = _clock;

  const float semitones = clip.variation * std::uniform_real_distribution<float>(-1, 1)(_detune);
  // Each copy already sounding lowers the new one: at full volume with two others, the gain is
  // 0.85 squared, about 0.72. For the speed, 12 semitones up would double it.
  _voices.push_back({
      .samples = samples,
      .play = _plays,
      .gain = std::min(volume, 1.0f) * std::pow(GainPerCopy, static_cast<float>(copies)) *
              (isRepeat ? played.repeatGain : 1.0f),
      .speed = std::exp2(semitones / 12),
      .priority = played.priority,
  });
  return _plays++;
}

void Mixer::Duck(size_t size) {
  static const float low = FromDecibels(-DuckDecibels);
  float held = 0;  // samples of this chunk during which a priority clip is in its opening
  for (const Voice& voice : _voices) {
    if (voice.priority && !voice.IsFinished() && voice.position < DuckHold) {
      // Position counts clip samples, so dividing by speed gives output samples.
      held = std::max(held, static_cast<float>((DuckHold - voice.position) / voice.speed));
    }
  }
  for (size_t i = 0; i < size; ++i) {
    // Moves in equal steps and stops at the limits. _duckGain persists between chunks, so the dip
    // has no jumps at their borders.
    _duckGain = static_cast<float>(i) < held ? std::max(low, _duckGain - (1 - low) / DuckAttack)
                                             : std::min(1.0f, _duckGain + (1 - low) / DuckRelease);
    _duck[i] = _duckGain;
  }
}

void Mixer::AddVoices(std::span<float> output, std::span<float> own) {
  for (size_t start = 0; start < output.size(); start += Chunk) {
    const size_t size = std::min(Chunk, output.size() - start);
    // Must precede AddTo, which advances the positions that Duck reads.
    Duck(size);
    for (size_t v = 0; v < _voices.size(); ++v) {
      const std::span part = own.empty() ? output.subspan(start, size) : own.subspan(v * output.size() + start, size);
      // Priority voices get no duck curve, so they do not lower themselves.
      _voices[v].AddTo(part, _voices[v].priority ? nullptr : _duck.data());
    }
  }
}

void Mixer::Render(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  AddVoices(output, {});
  std::erase_if(_voices, [](const Voice& voice) { return voice.IsFinished(); });
  _limiter.Process(output);
  _clock += output.size();
}

void Mixer::Render(std::span<float> output, std::vector<Heard>& heard) {
  heard.clear();
  _heard.assign(output.size() * _voices.size(), 0.0f);
  std::ranges::fill(output, 0.0f);
  AddVoices(output, _heard);
  // Row v belongs to _voices[v], so finished voices may be erased only after this loop. The spans
  // handed out show each voice before the limiter, and point into _heard, which the next such call
  // overwrites.
  for (size_t v = 0; v < _voices.size(); ++v) {
    const std::span own = std::span(_heard).subspan(v * output.size(), output.size());
    for (size_t i = 0; i < output.size(); ++i) output[i] += own[i];
    heard.push_back({_voices[v].play, own});
  }
  std::erase_if(_voices, [](const Voice& voice) { return voice.IsFinished(); });
  _limiter.Process(output);
  _clock += output.size();
}

// Interpolation reads one sample ahead, so a voice ends at its last sample; an empty clip is
// finished at once.
bool Mixer::Voice::IsFinished() const { return gain <= 0 || static_cast<size_t>(position) + 1 >= samples->size(); }

void Mixer::Voice::AddTo(std::span<float> output, const float* duck) {
  for (size_t i = 0; i < output.size(); ++i) {
    if (IsFinished()) return;
    const auto index = static_cast<size_t>(position);
    const auto between = static_cast<float>(position - static_cast<double>(index));
    const float sample = gain * std::lerp((*samples)[index], (*samples)[index + 1], between);
    output[i] += duck == nullptr ? sample : duck[i] * sample;
    position += speed;
    gain -= fade;
  }
}

}  // namespace platform
