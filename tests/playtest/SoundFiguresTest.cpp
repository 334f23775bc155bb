/*
 * Checks the measurements made on sounds, first with pure tones whose answer is known and then on
 * the packaged clips. EnergyOutside gives the shares of energy below and above two frequencies,
 * and MeasureClip gathers the figures that are held against the shared limits.
 */
#include <cmath>
#include <numbers>

#include "platform/audio/Synthesizer.h"
#include "playtest/Rig.h"
#include "playtest/sound/ClipFigures.h"

namespace playtest {
namespace {

// Half a second of a tone at full volume. The test's tones fit in it with whole cycles, 40 of them
// at 80 Hz.
std::vector<float> Sine(float hertz) {
  std::vector<float> samples(platform::SampleRate / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / platform::SampleRate);
  }
  return samples;
}

TEST(SoundFigures, TellBassAndFizzApart) {
  struct Case {
    float hertz;
    float below;
    float above;
  };
  for (const auto [hertz, below, above] : {Case{80, 1, 0}, Case{1000, 0, 0}, Case{12000, 0, 1}}) {
    // Between 150 and 10000 Hz counts as neither, so 80 Hz is all bass, 12000 Hz all fizz and 1000
    // Hz gives zero for both.
    const auto [bass, fizz] = EnergyOutside(Sine(hertz), 150, 10000);
    EXPECT_NEAR(bass, below, 0.02f) << hertz;
    EXPECT_NEAR(fizz, above, 0.02f) << hertz;
  }
}

TEST(SoundFigures, EveryPackagedClipIsShortWhereItMustBeAndSparingOfBass) {
  for (const engine::AudioClip* clip : GameResources().All<engine::AudioClip>()) {
    SCOPED_TRACE(clip->name);
    const ClipFigures figures = MeasureClip(*clip);
    if (IsTap(clip->name)) {
      EXPECT_LE(figures.seconds, LongestTap);
    }
    EXPECT_LE(figures.TailRatio(), MostTail) << "mostly tail";
    EXPECT_LE(figures.bassShare, MostBass);
    EXPECT_FALSE(figures.clicks);
  }
}

}  // namespace
}  // namespace playtest
