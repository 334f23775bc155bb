/*
 * Plays clips through a Mixer into a growing buffer and writes samples out as a WAV file. Sound is
 * added only by Advance, so a clip started by Play is heard from the next Advance on.
 */
#include "platform/audio/AudioRecorder.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "platform/audio/Synthesizer.h"

namespace platform {

void AudioRecorder::Play(const engine::AudioClip& clip, float volume) {
  // Synthesizes a clip on its first play only.
  if (!_mixer.Has(clip)) _mixer.Add(clip, Synthesize(clip));
  _mixer.Play(clip, volume);
}

void AudioRecorder::Advance(float seconds) {
  const size_t start = _recording.size();
  // Rounds to whole samples on each call. Growing the buffer may move it, which invalidates spans
  // taken from Samples().
  _recording.resize(start + static_cast<size_t>(std::lround(seconds * SampleRate)));
  _mixer.Render(std::span(_recording).subspan(start));
}

void SaveWav(std::span<const float> samples, const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary);
  const auto put = [&file](int64_t value, int bytes) {
    // Lowest byte first, as WAV requires.
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
  };
  constexpr int SampleBytes = 2;
  const auto dataBytes = std::ssize(samples) * SampleBytes;

  file << "RIFF";
  // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36.
  put(36 + dataBytes, 4);
  file << "WAVEfmt ";
  put(16, 4);  // size of the format fields
  put(1, 2);   // integer samples
  put(1, 2);   // channels
  put(SampleRate, 4);
  put(std::int64_t{SampleRate} * SampleBytes, 4);
  put(SampleBytes, 2);
  put(std::int64_t{SampleBytes} * 8, 2);
  file << "data";
  put(dataBytes, 4);
  // Samples must lie within -1 to 1, or they overflow 16 bits.
  for (const float sample : samples) put(std::lround(sample * INT16_MAX), SampleBytes);

  if (!file.flush()) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace platform
