// The sound card. Clips are synthesised on a background thread, so neither start-up nor a frame ever
// waits for one. Without a sound device it warns once and stays silent.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/device/AudioClip.h"
#include "engine/device/Devices.h"
#include "platform/audio/Mixer.h"

namespace platform {

class SdlAudio final : public engine::AudioOutput {
 public:
  // Starts preparing `clips`, of which it keeps copies.
  explicit SdlAudio(const std::vector<const engine::AudioClip*>& clips);
  ~SdlAudio() override;

  // A clip that is not ready yet jumps the queue and plays as soon as it is.
  void Play(const engine::AudioClip& clip, float volume) override;

 private:
  struct Job {
    engine::AudioClip clip;
    float volume = 0;  // to play it at once it is ready
  };

  void Prepare(const std::stop_token& stop);
  static void Fill(void* self, unsigned char* stream, int bytes);

  bool _isOpen = false;
  std::mutex _mutex;  // guards the mixer and the jobs; never held while synthesising
  Mixer _mixer;
  std::deque<Job> _jobs;
  std::condition_variable_any _jobAdded;
  std::jthread _worker;  // last, so that it ends before what it uses
};

}  // namespace platform
