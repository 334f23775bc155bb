// Resident memory, software renderer included, while one app plays level after level. Run it alone: what other
// benchmarks have left in the process counts too.
#include <benchmark/benchmark.h>

#include <fstream>

#include "playtest/players/Player.h"

namespace bench {
namespace {

using namespace playtest;

constexpr int FramesPerPicture = 900;
constexpr int SettlingLevels = 50;  // By then every chapter has been seen.

// A line of the kernel's account of this process.
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

void Memory(benchmark::State& state) {
  Rig rig;
  int level = 1;
  SkipToLevel(rig, level);
  rig.frameSeconds = 1.0f / 30;
  rig.afterFrame = [&rig, frames = 0]() mutable {
    rig.devices.audio.played.clear();
    rig.devices.haptics.impacts.clear();
    if (++frames % FramesPerPicture == 0) rig.GetRenderer().Draw({540, 960});
  };
  rig.Start();
  const std::unique_ptr<Player> player = MakePlayer("skilled", rig);

  double settled = 0;
  for ([[maybe_unused]] auto played : state) {
    if (!player->FinishLevel()) return state.SkipWithError("A level is stuck");
    SkipToLevel(rig, ++level);  // Won or lost.
    player->PlayUntil([] { return GameView::Current().IsBoardReady(); }, 60);
    if (level == SettlingLevels) settled = Megabytes("VmRSS:");
  }
  state.counters["peak_MB"] = Megabytes("VmHWM:");
  state.counters["growth_MB"] = Megabytes("VmRSS:") - settled;
}
BENCHMARK(Memory)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
