// Sums the clips that are playing into one mono signal that never clips. A volley of one clip is
// thinned out, so that it sounds like several hits and leaves room for everything else.
// It knows no device and takes no locks.
#pragma once

#include <random>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/device/AudioClip.h"
#include "platform/audio/Limiter.h"

namespace platform {

class Mixer {
 public:
  static constexpr int MaxCopies = 4;  // of one clip; a further one takes the oldest's place

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Clips are told apart by name. Adding one again changes nothing.
  void Add(const engine::AudioClip& clip, std::vector<float> samples);
  bool Has(const engine::AudioClip& clip) const { return _samples.contains(clip.name); }

  // The clip must have been added.
  void Play(const engine::AudioClip& clip, float volume);

  // Overwrites `output` with the next stretch of the mix. Allocates nothing.
  void Render(std::span<float> output);

 private:
  struct Voice {
    const std::vector<float>* samples = nullptr;
    float gain = 1;
    double speed = 1;
    double position = 0;  // in samples
    float fade = 0;       // gain lost with each sample, once the voice has been replaced

    bool IsFinished() const;
    void AddTo(std::span<float> output);
  };

  std::unordered_map<std::string, std::vector<float>> _samples;
  std::vector<Voice> _voices;  // oldest first
  std::minstd_rand _detune;
  Limiter _limiter;
};

}  // namespace platform
