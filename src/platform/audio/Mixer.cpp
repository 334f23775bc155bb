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

}  // namespace

void Mixer::Add(const engine::AudioClip& clip, std::vector<float> samples) {
  _samples.try_emplace(clip.name, std::move(samples));
}

int Mixer::Play(const engine::AudioClip& clip, float volume) {
  if (!(volume > 0)) return -1;
  const std::vector<float>* samples = &_samples.at(clip.name);

  Voice* oldest = nullptr;
  int copies = 0;
  for (Voice& voice : _voices) {
    if (voice.samples != samples || voice.fade > 0) continue;
    if (voice.position < ShortestGap) return -1;
    if (copies++ == 0) oldest = &voice;
  }
  if (copies >= MaxCopies) oldest->fade = oldest->gain / FadeLength;

  const float semitones = clip.variation * std::uniform_real_distribution<float>(-1, 1)(_detune);
  _voices.push_back({
      .samples = samples,
      .play = _plays,
      .gain = std::min(volume, 1.0f) * std::pow(GainPerCopy, static_cast<float>(copies)),
      .speed = std::exp2(semitones / 12),
  });
  return _plays++;
}

void Mixer::Render(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  for (Voice& voice : _voices) voice.AddTo(output);
  std::erase_if(_voices, [](const Voice& voice) { return voice.IsFinished(); });
  _limiter.Process(output);
}

void Mixer::Render(std::span<float> output, std::vector<Heard>& heard) {
  heard.clear();
  _heard.assign(output.size() * _voices.size(), 0.0f);
  std::ranges::fill(output, 0.0f);
  for (size_t v = 0; v < _voices.size(); ++v) {
    const std::span own = std::span(_heard).subspan(v * output.size(), output.size());
    _voices[v].AddTo(own);
    for (size_t i = 0; i < output.size(); ++i) output[i] += own[i];
    heard.push_back({_voices[v].play, own});
  }
  std::erase_if(_voices, [](const Voice& voice) { return voice.IsFinished(); });
  _limiter.Process(output);
}

bool Mixer::Voice::IsFinished() const { return gain <= 0 || static_cast<size_t>(position) + 1 >= samples->size(); }

void Mixer::Voice::AddTo(std::span<float> output) {
  for (float& sum : output) {
    if (IsFinished()) return;
    const auto index = static_cast<size_t>(position);
    const auto between = static_cast<float>(position - static_cast<double>(index));
    sum += gain * std::lerp((*samples)[index], (*samples)[index + 1], between);
    position += speed;
    gain -= fade;
  }
}

}  // namespace platform
