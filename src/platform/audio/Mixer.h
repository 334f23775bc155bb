// Sums the clips that are playing into one mono signal that never clips. A volley of one clip is
// thinned out, so that it sounds like several hits and leaves room for everything else, the rest of
// the mix dips a little as a priority clip begins, so that a kill is heard over the hits that caused it,
// and a clip with a `repeat` plays quieter when it comes round again soon, so that a fanfare heard at
// every spin does not blare each time.
// It knows no device and takes no locks.
#pragma once

#include <array>
#include <optional>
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

  // While a priority clip is in its first 150 ms, every other clip is this many decibels quieter.
  static constexpr float DuckDecibels = 3.5f;
  static constexpr float DuckSeconds = 0.15f;

  // A clip begun within this long of its last play is quieter by its `repeat`.
  static constexpr float RepeatSeconds = 5;

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Clips are told apart by name. Adding one again changes nothing.
  void Add(const engine::AudioClip& clip, std::vector<float> samples);
  bool Has(const engine::AudioClip& clip) const { return _clips.contains(clip.name); }

  // The clip must have been added. Gives the play's number, counting from 0, or -1 if it is not heard: it is silent,
  // or it falls on a copy that has only just begun.
  int Play(const engine::AudioClip& clip, float volume);

  // Overwrites `output` with the next stretch of the mix. Allocates nothing.
  void Render(std::span<float> output);

  // What one play added to a stretch of the mix, before the limiter.
  struct Heard {
    int play = 0;
    std::span<const float> samples;  // valid until the next call
  };

  // The same, for measuring the mix: also lists what each voice added to it.
  void Render(std::span<float> output, std::vector<Heard>& heard);

 private:
  struct Voice {
    const std::vector<float>* samples = nullptr;
    int play = 0;
    float gain = 1;
    double speed = 1;
    double position = 0;  // in samples
    float fade = 0;       // gain lost with each sample, once the voice has been replaced
    bool priority = false;

    bool IsFinished() const;
    // Scaled sample by sample by `duck` unless it is null.
    void AddTo(std::span<float> output, const float* duck);
  };

  struct Clip {
    std::vector<float> samples;
    bool priority = false;
    float repeatGain = 1;
    std::optional<size_t> lastPlay;  // when it last began, on `_clock`
  };

  // Fills `_duck` for the next `size` samples, at most a chunk.
  void Duck(size_t size);
  // Adds the voices to `output`, each to its own stretch of `own` if that is not empty.
  void AddVoices(std::span<float> output, std::span<float> own);

  static constexpr size_t Chunk = 256;

  std::unordered_map<std::string, Clip> _clips;
  std::vector<Voice> _voices;  // oldest first
  std::array<float, Chunk> _duck{};
  float _duckGain = 1;
  int _plays = 0;
  size_t _clock = 0;          // samples rendered
  std::vector<float> _heard;  // what each voice added to the stretch, one after another
  std::minstd_rand _detune;
  Limiter _limiter;
};

}  // namespace platform
