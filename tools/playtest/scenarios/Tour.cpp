// Saves a picture of each of the game's moments, and the sound of its loudest. Even a warning in the log, there
// or in a whole level, fails it.
#include <stdexcept>

#include "game/data/PreferenceKeys.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/Synthesizer.h"
#include "playtest/LevelPlay.h"
#include "playtest/scenarios/Scenarios.h"
#include "playtest/tour/Moments.h"
#include "playtest/tour/Staging.h"

namespace playtest {
namespace {

// Gives each visit a rig of its own, so that nothing carries over from one moment to the next. A
// std::runtime_error ends only this visit and becomes one of its errors; other exceptions,
// std::invalid_argument among them, pass through and end the scenario.
void Visit(std::string_view name, const Options& options, Report& report, const std::function<void(Rig&)>& play) {
  Rig rig;
  rig.options.seed = options.Seed();
  try {
    play(rig);
  } catch (const std::runtime_error& error) {
    rig.errors.emplace_back(error.what());
  }
  rig.Close();
  // Read after Close, so that whatever is logged while closing counts too.
  for (const auto* lines : {&rig.errors, &rig.warnings}) {
    for (const std::string& line : *lines) report.errors.push_back(fmt::format("{}: {}", name, line));
  }
}

// From the spin until the last projectile has landed. Gives the peak.
float RecordJackpot(Rig& rig, const std::filesystem::path& wav) {
  platform::AudioRecorder recorder;
  std::vector<std::vector<RecordedAudio::Sound>> frames;
  // The exchange empties the list, so each frame holds only the sounds played in it.
  rig.afterFrame = [&] { frames.push_back(std::exchange(rig.devices.audio.played, {})); };
  HitJackpot(rig);
  rig.Run(4);
  // The callback refers to the local `frames`, so it must be gone before this function returns.
  rig.afterFrame = nullptr;

  constexpr float Seconds = 7;
  // Mixes only the last 7 seconds, about 140 frames if one lasts 0.05 s. That many must have been
  // recorded: the 4 s above leave 3 for HitJackpot to fill.
  for (const auto& sounds : std::span(frames).last(static_cast<std::size_t>(Seconds / rig.frameSeconds))) {
    for (const RecordedAudio::Sound& sound : sounds) recorder.Play(*sound.clip, sound.volume);
    recorder.Advance(rig.frameSeconds);
  }
  recorder.SaveWav(wav);
  return platform::MeasurePeak(recorder.Samples());
}

}  // namespace

Report TourScenario(const Options& options) {
  const std::filesystem::path folder = options.Text("out", "");
  if (folder.empty()) throw std::invalid_argument("Name a folder with --out");
  const std::string only = options.Text("only", "");
  const int width = options.Number("width", 540);
  std::filesystem::create_directories(folder);

  Report report;
  int pictures = 0;
  for (const Moment& moment : TourMoments()) {
    if (!only.empty() && moment.name != only) continue;
    Visit(moment.name, options, report, [&](Rig& rig) {
      moment.reach(rig);
      // The height is in whole pixels: a width of 540 gives 960.
      rig.Screenshot(folder / fmt::format("{}.png", moment.name), width, width * 16 / 9);
      // Reached only if neither the moment nor the picture threw.
      ++pictures;
    });
  }
  // A moment that was found but failed has left an error, so having neither picture nor error
  // means that the name matched nothing.
  if (pictures == 0 && report.errors.empty()) throw std::invalid_argument("There is no moment " + only);
  // With --only, the whole level and both jackpot recordings are skipped.
  if (!only.empty()) return {fmt::format(R"({{"pictures": {}}})", pictures), report.errors};

  Visit("a whole level", options, report,
        [](Rig& rig) { PlayLevel(rig, *MakePlayer("skilled", rig), FirstBossWave("ice").level); });

  float peak = 0;
  float mutedPeak = 0;
  Visit("jackpot.wav", options, report, [&](Rig& rig) {
    peak = RecordJackpot(rig, folder / "jackpot.wav");
    if (peak < 0.1f || peak >= 1) Log::Error("The mix is too faint, or clips: its peak is {}", peak);
  });
  Visit("jackpot-muted.wav", options, report, [&](Rig& rig) {
    // Written before the spin, so that the whole recording is made with the sound off.
    rig.preferences->Write(PreferenceKeys::SoundEnabled, 0);
    mutedPeak = RecordJackpot(rig, folder / "jackpot-muted.wav");
    if (mutedPeak > 0) Log::Error("Something is heard with the sound off");
  });
  report.json =
      fmt::format(R"({{"pictures": {}, "jackpot_peak": {:.3f}, "muted_peak": {:.3f}}})", pictures, peak, mutedPeak);
  return report;
}

}  // namespace playtest
