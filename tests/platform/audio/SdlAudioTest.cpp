/*
 * Runs the SDL output on a driver chosen by hint: the dummy one, to see samples arrive, and one
 * that does not exist, to see the failure handled. Each test must set the driver before it creates
 * its SdlAudio.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/Log.h"
#include "platform/audio/SdlAudio.h"

namespace platform {
namespace {

class SdlAudioTest : public testing::Test {
 protected:
  SdlAudioTest() { clip.layers.emplace_back().notes.emplace_back(); }
  ~SdlAudioTest() override {
    // The hint outlives a test, so it is taken back here. The test's own SdlAudio is already
    // destroyed by now.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }

  static void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }

  engine::AudioClip clip;
  std::vector<engine::LogLevel> lines;
  engine::LogCapture capture{[this](engine::LogLevel level, std::string_view) { lines.push_back(level); }};
};

TEST_F(SdlAudioTest, AClipPlayedBeforeItIsReadyReachesBothSpeakers) {
  UseDriver("dummy");
  std::atomic<bool> heard = false;
  SdlAudio audio({});
  Mix_SetPostMix(
      [](void* flag, Uint8* stream, int) {
        // Samples are floats with left and right in turn, so the first two are one moment on both
        // speakers.
        const auto* frame = reinterpret_cast<const float*>(stream);
        if (frame[0] != 0 && frame[0] == frame[1]) *static_cast<std::atomic<bool>*>(flag) = true;
      },
      &heard);

  audio.Play(clip, 1);
  for (int wait = 0; wait < 1000 && !heard; ++wait) SDL_Delay(10);
  // Unhooked before the flag goes out of scope, as the callback writes to it from the audio
  // thread.
  Mix_SetPostMix(nullptr, nullptr);
  EXPECT_TRUE(heard);
  EXPECT_TRUE(lines.empty());
}

TEST_F(SdlAudioTest, WarnsOnceAndRunsSilentWithoutADevice) {
  UseDriver("no such driver");
  SdlAudio audio({&clip});
  audio.Play(clip, 1);
  EXPECT_EQ(lines, std::vector{engine::LogLevel::Warning});
}

}  // namespace
}  // namespace platform
