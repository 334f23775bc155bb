// An audio output that keeps the mix in memory, to be measured or saved. It follows the caller's
// clock, so it records exactly what a player would hear however fast the game is run.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "engine/device/AudioClip.h"
#include "engine/device/Devices.h"
#include "platform/audio/Mixer.h"

namespace platform {

// Writes 16-bit mono. Throws std::runtime_error if the file cannot be written.
void SaveWav(std::span<const float> samples, const std::filesystem::path& path);

class AudioRecorder final : public engine::AudioOutput {
 public:
  void Play(const engine::AudioClip& clip, float volume) override;

  // Records the next stretch of the mix; call it once a frame.
  void Advance(float seconds);

  // Forgets what has been recorded. Clips that are playing go on.
  void Clear() { _recording.clear(); }

  std::span<const float> Samples() const { return _recording; }

  void SaveWav(const std::filesystem::path& path) const { platform::SaveWav(_recording, path); }

 private:
  Mixer _mixer;
  std::vector<float> _recording;
};

}  // namespace platform
