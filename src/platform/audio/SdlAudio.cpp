/*
 * Feeds the sound card from the mixer. Play either starts a clip that is ready or queues a job;
 * the worker synthesises queued clips, adds them to the mixer and plays them, while SDL's audio
 * callback pulls the mix through Fill. All of them take `_mutex` before touching the mixer.
 * Without a device there is neither worker nor callback.
 */
#include "platform/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "platform/audio/Synthesizer.h"

namespace platform {
namespace {

constexpr int Channels = 2;
constexpr int BufferFrames = 1024;  // 21 ms

// No change of format is allowed, so SDL converts to whatever the card wants.
bool OpenDevice() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Channels, BufferFrames, nullptr, 0) == 0) {
    return true;
  }
  engine::Log::Warning("No sound device, so the game runs silent: {}", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

SdlAudio::SdlAudio(const std::vector<const engine::AudioClip*>& clips) : _isOpen(OpenDevice()) {
  if (!_isOpen) return;
  // The volume stays 0, so these are prepared without being heard.
  for (const engine::AudioClip* clip : clips) _jobs.push_back({.clip = *clip});
  _worker = std::jthread([this](const std::stop_token& stop) { Prepare(stop); });
  Mix_HookMusic(&SdlAudio::Fill, this);
}

SdlAudio::~SdlAudio() {
  if (!_isOpen) return;
  // Unhooked before any member is destroyed, since Fill uses the mixer and the mutex.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Play(const engine::AudioClip& clip, float volume) {
  if (!_isOpen) return;
  const std::scoped_lock lock(_mutex);
  if (_mixer.Has(clip)) {
    _mixer.Play(clip, volume);
  } else {
    _jobs.push_front({clip, volume});
    _jobAdded.notify_one();
  }
}

void SdlAudio::Prepare(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // The wait also returns true on a stop if jobs remain, so the second test keeps shutdown from
  // working through the queue.
  while (_jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
    const Job job = std::move(_jobs.front());
    _jobs.pop_front();
    // A clip can be queued more than once, by the constructor and by Play. A later job finds it
    // added and only plays it.
    if (!_mixer.Has(job.clip)) {
      lock.unlock();
      std::vector<float> samples = Synthesize(job.clip);
      lock.lock();
      _mixer.Add(job.clip, std::move(samples));
    }
    _mixer.Play(job.clip, job.volume);
  }
}

void SdlAudio::Fill(void* self, unsigned char* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const std::span output(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
  {
    const std::scoped_lock lock(audio._mutex);
    // Of 2048 floats, the first 1024 receive the mono mix. Spreading it forwards would overwrite
    // samples not yet read.
    audio._mixer.Render(output.first(output.size() / Channels));
  }
  // Spread the mono mix over the channels in place, back to front.
  for (size_t i = output.size(); i-- > 0;) output[i] = output[i / Channels];
}

}  // namespace platform
