/*
 * Renders the mixer and the limiter into plain sample buffers, with no audio device, and checks
 * levels, silence and the jumps between neighbouring samples. Most clips are flat, so a rendered
 * sample is the sum of the gains and the expected values can be worked out by hand. Rendering is
 * what moves a mixer's time on, so the lengths of the Render calls between plays decide which
 * clips overlap and which have ended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Mixer.h"
#include "platform/audio/Synthesizer.h"

namespace platform {
namespace {

std::vector<float> Render(Mixer& mixer, float seconds) {
  std::vector<float> output(static_cast<size_t>(seconds * SampleRate));
  mixer.Render(output);
  return output;
}

// A second of one level, after a short ramp: the mix then reads as the sum of its voices' gains.
engine::AudioClip AddPlateau(Mixer& mixer, const char* name, float level, float seconds = 1, bool priority = false) {
  engine::AudioClip clip;
  clip.name = name;
  clip.priority = priority;
  std::vector<float> samples(static_cast<size_t>(seconds * SampleRate), level);
  // The clip must hold at least 500 samples. At a level of 0.1 the ramp climbs 0.0002 a sample,
  // well under the step that the click test allows.
  for (size_t i = 0; i < 500; ++i) samples[i] *= static_cast<float>(i) / 500;
  mixer.Add(clip, std::move(samples));
  return clip;
}

// A click shows as a large jump between two neighbours. Fewer than two samples give 0.
float LargestStep(std::span<const float> samples) {
  float largest = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  }
  return largest;
}

TEST(Mixer, SumsDifferentClipsAtTheirVolumesAndFallsSilent) {
  Mixer mixer;
  mixer.Play(AddPlateau(mixer, "a", 0.4f), 0.5f);
  mixer.Play(AddPlateau(mixer, "b", 0.3f), 1);
  // 0.4 at half volume and 0.3 at full make 0.5.
  EXPECT_NEAR(Render(mixer, 0.5f).back(), 0.5f, 1e-5);
  // By now 1.1 seconds are rendered, past the end of both one-second clips.
  EXPECT_EQ(Render(mixer, 0.6f).back(), 0);
}

TEST(Mixer, PlaysAVolleyInOneFrameOnce) {
  Mixer mixer;
  const auto clip = AddPlateau(mixer, "hit", 0.1f);
  // Nothing is rendered between the plays, so all 25 fall into one frame and sound as one: 0.1,
  // not 2.5.
  for (int i = 0; i < 25; ++i) mixer.Play(clip, 1);
  EXPECT_NEAR(Render(mixer, 0.1f).back(), 0.1f, 1e-5);
}

TEST(Mixer, ReplacesTheOldestCopyWithoutAClick) {
  Mixer mixer;
  const auto clip = AddPlateau(mixer, "hit", 0.1f);
  std::vector<float> mix;
  for (int i = 0; i < 25; ++i) {
    mixer.Play(clip, 1);
    const auto part = Render(mixer, 0.05f);
    mix.insert(mix.end(), part.begin(), part.end());
  }
  EXPECT_LT(MeasurePeak(mix), 0.1f * Mixer::MaxCopies);
  // Cutting a copy off at full level would be a step of about 0.1, a hundred times this bound.
  EXPECT_LT(LargestStep(mix), 0.001f);
  // The newest copy began at 1.2 seconds and ends at 2.2; this render stops at 2.15.
  EXPECT_GT(Render(mixer, 0.9f).back(), 0) << "the newest copy is heard to its end";
}

float Decibels(float gain) { return 20 * std::log10(gain); }

TEST(Mixer, DipsTheRestSmoothlyWhileAPriorityClipBegins) {
  for (const bool priority : {true, false}) {
    Mixer mixer;
    const auto hit = AddPlateau(mixer, "hit", 0.1f);
    const auto kill = AddPlateau(mixer, "kill", 0.1f, 1, priority);
    mixer.Play(hit, 1);
    // Takes the hit past its opening ramp, so that the steps measured in it below come from the
    // dip alone.
    Render(mixer, 0.2f);
    mixer.Play(kill, 1);

    std::vector<Mixer::Heard> heard;
    std::vector<float> mix(SampleRate / 2);
    mixer.Render(mix, heard);
    ASSERT_EQ(heard.size(), 2u);
    const std::span<const float> rest = heard[0].samples;
    const float dip = priority ? -Mixer::DuckDecibels : 0;
    EXPECT_NEAR(Decibels(rest[SampleRate / 10]), Decibels(0.1f) + dip, 0.05f) << priority;
    EXPECT_NEAR(heard[1].samples[SampleRate / 10], 0.1f, 1e-5) << priority << ": the priority clip is not dipped";
    // The kill lasts a second and is still playing here, so the dip belongs to its beginning only.
    EXPECT_NEAR(rest[SampleRate * 4 / 10], 0.1f, 1e-4) << priority << ": the rest comes back";
    EXPECT_LT(LargestStep(rest), 0.0002f) << priority;
  }
}

TEST(Mixer, PlaysAClipThatComesRoundSoonQuieterByItsRepeat) {
  struct Case {
    float repeat;
    float gap;  // seconds from the first play's start
    float decibels;
  };
  for (const Case& c : {Case{-6, 1, -6}, Case{-6, Mixer::RepeatSeconds + 0.5f, 0}, Case{0, 1, 0}}) {
    Mixer mixer;
    engine::AudioClip fanfare;
    fanfare.name = "fanfare";
    fanfare.repeat = c.repeat;
    // Half a second long, so it has ended before the shortest gap, and only the second play is
    // measured.
    mixer.Add(fanfare, std::vector<float>(SampleRate / 2, 0.1f));
    mixer.Play(fanfare, 1);
    Render(mixer, c.gap);
    mixer.Play(fanfare, 1);
    EXPECT_NEAR(Decibels(Render(mixer, 0.1f).back()), Decibels(0.1f) + c.decibels, 0.01f) << c.repeat << " " << c.gap;
  }
}

TEST(Limiter, TurnsDownSmoothlyAheadOfAPeakAndRecovers) {
  for (const size_t peakAt : {959u, 960u, 1007u}) {
    std::vector<float> signal(SampleRate, 0.5f);
    signal[peakAt] = -20;
    Limiter limiter;
    // Two calls of uneven length: the limiter must carry its state from one to the next, and the
    // peak lies in the second.
    limiter.Process(std::span(signal).first(777));
    limiter.Process(std::span(signal).subspan(777));

    EXPECT_NEAR(MeasurePeak(signal), Limiter::Ceiling, 0.1f);
    EXPECT_LE(MeasurePeak(signal), Limiter::Ceiling + 1e-5f);
    // The peak itself, beside a level turned far down, would break this bound. The window
    // therefore holds only the gentle descent before it, which needs the output to run behind the
    // input.
    EXPECT_LT(LargestStep(std::span(signal).subspan(500, 600)), 0.01f);
    EXPECT_NEAR(signal.back(), 0.5f, 0.01f);
  }
}

}  // namespace
}  // namespace platform
