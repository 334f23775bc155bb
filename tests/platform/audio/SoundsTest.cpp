// The packaged recipes, through the synthesizer and the mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "content/assets/Loaders.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Synthesizer.h"
#include "platform/storage/UserFolder.h"

namespace platform {
namespace {

class Sounds : public testing::Test {
 protected:
  // Runs anew for each test, so every test has its own loaded resources.
  Sounds() { content::LoadSounds(AssetsFolder(), resources); }

  const engine::AudioClip& Clip(const std::string& path) { return resources.Get<engine::AudioClip>(path); }

  engine::Resources resources;
};

TEST_F(Sounds, EveryClipIsCleanAndAtItsLoudness) {
  const auto clips = resources.All<engine::AudioClip>();
  ASSERT_FALSE(clips.empty());
  for (const engine::AudioClip* clip : clips) {
    SCOPED_TRACE(clip->name);
    const std::vector<float> samples = Synthesize(*clip);
    // Also makes sure that the spans taken from the start and the end below fit.
    ASSERT_GT(samples.size(), SampleRate / 20u);
    EXPECT_NEAR(MeasureLoudness(samples), StandardLoudness + clip->level, 1);
    EXPECT_LT(MeasurePeak(samples), 1);
    EXPECT_LT(MeasurePeak(std::span(samples).first(3)), 0.01f) << "clicks at its start";
    EXPECT_LT(MeasurePeak(std::span(samples).last(48)), 0.001f) << "clicks at its end";
    // The mean is near zero, so the wave is centred and carries no constant offset.
    EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / static_cast<float>(samples.size()), 0, 1e-4);
  }
}

TEST_F(Sounds, ANoteNameGivesItsPitch) {
  engine::AudioClip clip = Clip("Sounds/Lose");
  clip.room = 0;
  // Keeps one note of the recipe, held for two seconds without cutoffs, so that the second counted
  // below is a steady tone.
  clip.layers = {engine::SoundLayer{.notes = {clip.layers.at(0).notes.at(1)}, .hold = 2, .cutoffs = {}}};
  const std::vector<float> samples = Synthesize(clip);

  int cycles = 0;
  // Counts the upward zero crossings from second 1 to second 2. One second holds as many cycles as
  // the pitch has hertz, so the count is the frequency.
  for (std::size_t i = SampleRate; i < 2 * SampleRate; ++i) cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0;
  EXPECT_NEAR(cycles, 261.6, 1) << "middle C";
}

TEST_F(Sounds, TheRoomSetsHowLongATapRings) {
  engine::AudioClip tap = Clip("Sounds/ButtonNeutral");
  std::vector<size_t> lengths;
  // No room, a small one and a large one. The small may add less than a fifth of a second to the
  // dry tap, the large must add over half a second to the small.
  for (const float room : {0.0f, 0.1f, 0.7f}) {
    tap.room = room;
    lengths.push_back(Synthesize(tap).size());
  }
  EXPECT_LT(lengths[1], lengths[0] + SampleRate / 5) << "a small room rings briefly";
  EXPECT_GT(lengths[2], lengths[1] + SampleRate / 2);
}

// The hit's part of the mix over the kill's opening, with the kill and without it.
TEST_F(Sounds, AKillMakesRoomForItselfOverTheHitThatCausesIt) {
  const auto hitHeard = [this](bool withKill) {
    Mixer mixer;
    const engine::AudioClip& hit = Clip("Items/Sword/Sound/Hit");
    const engine::AudioClip& kill = Clip("Sounds/Enemy/DieSmall");
    mixer.Add(hit, Synthesize(hit));
    mixer.Add(kill, Synthesize(kill));
    const int play = mixer.Play(hit, 1);
    // Nothing is rendered in between, so the hit and the kill begin together and the dip must
    // cover the hit from its start.
    if (withKill) mixer.Play(kill, 1);
    std::vector<Mixer::Heard> heard;
    std::vector<float> mix(SampleRate / 10);
    mixer.Render(mix, heard);
    // Found by the number that Play returned, so the result does not depend on the order of the
    // voices.
    const auto found = std::ranges::find(heard, play, &Mixer::Heard::play);
    return MeasureLoudness(found->samples);
  };
  EXPECT_NEAR(hitHeard(true), hitHeard(false) - Mixer::DuckDecibels, 0.5f);
}

// At the game's own volume, as the sound service plays everything.
TEST_F(Sounds, AJackpotUnderTwentyFiveProjectilesDoesNotClipAndStaysOnTop) {
  constexpr float GameVolume = 0.5f;
  const auto record = [this](bool withJackpot) {
    AudioRecorder recorder;
    if (withJackpot) recorder.Play(Clip("Sounds/SlotMachine/JackPotHit"), GameVolume);
    // Five volleys 0.05 seconds apart, each with five hits and five trail sounds: 50 plays within
    // a quarter of a second.
    for (int volley = 0; volley < 5; ++volley) {
      for (const std::string item : {"Dynamite", "Missile", "Sword", "Axe", "Basebakk"}) {
        recorder.Play(Clip("Items/TrailSound"), GameVolume);
        recorder.Play(Clip("Items/" + item + "/Sound/Hit"), GameVolume);
      }
      recorder.Advance(0.05f);
    }
    // Long enough for everything to ring out, which the check for silence at the end relies on.
    recorder.Advance(3);
    // Copied, because the recorder is gone when the lambda returns.
    return std::vector(recorder.Samples().begin(), recorder.Samples().end());
  };
  const std::vector<float> all = record(true);
  const std::vector<float> volleys = record(false);

  EXPECT_LE(MeasurePeak(all), Limiter::Ceiling);
  EXPECT_EQ(MeasurePeak(std::span(all).last(1000)), 0);
  // The two recordings differ only by the jackpot, so it must add more than 1 to the loudness of
  // the volleys.
  EXPECT_LT(MeasureLoudness(volleys), MeasureLoudness(all) - 1) << "the jackpot is heard over them";
}

}  // namespace
}  // namespace platform
