// The renderer at 540x960, off screen, waiting for each picture to be finished. The logic is not timed.
#include <benchmark/benchmark.h>

#include "bench/FrameTimes.h"
#include "bench/HeavyBattle.h"
#include "playtest/players/Player.h"

namespace bench {
namespace {

using namespace playtest;

// Draws a rig's frames, and keeps their figures.
class Drawing {
 public:
  // The first picture belongs to the start of the process, and is not counted.
  explicit Drawing(Rig& rig) : _renderer(rig.GetRenderer()) { _renderer.Draw(Size); }

  double Frame() {
    return _times.Measure([this] { _mostCalls = std::max(_mostCalls, _renderer.Draw(Size)); });
  }

  void Report(benchmark::State& state) {
    state.counters["p99_ms"] = _times.Percentile(0.99);
    state.counters["worst_ms"] = _times.Percentile(1);
    state.counters["draw_calls"] = _mostCalls;
  }

 private:
  static constexpr platform::PixelSize Size{540, 960};

  platform::OffscreenRenderer& _renderer;
  FrameTimes _times;
  int _mostCalls = 0;
};

// Ten seconds of the heavy battle, by the number of enemies. The CPU column counts all of the driver's threads.
void DrawFrame(benchmark::State& state) {
  HeavyBattle battle(static_cast<int>(state.range(0)));
  battle.Begin();
  battle.AwaitCrowd();
  Drawing drawing(battle.GetRig());
  for ([[maybe_unused]] auto frame : state) {
    battle.Step();
    state.SetIterationTime(drawing.Frame());
  }
  drawing.Report(state);
}
BENCHMARK(DrawFrame)->Arg(15)->Arg(60)->Iterations(600)->UseManualTime()->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

// The worst frame of a new renderer that meets everything for the first time: the board, a battle with jackpots, both
// end panels, and the other chapter's scenery.
void FirstUse(benchmark::State& state) {
  for ([[maybe_unused]] auto tour : state) {
    HeavyBattle battle;
    Rig& rig = battle.GetRig();
    rig.frameSeconds = 1.0f / 20;
    Drawing drawing(rig);
    rig.afterFrame = [&] { drawing.Frame(); };
    battle.Begin();
    rig.Run(20);
    GameView::Current().wall->TakeDamage(RunLimits::WallHealth);
    rig.Run(3);

    rig.options.gameScene = content::BuildGameScene;
    const auto firstChapter = std::ssize(Load<LevelDataScriptable>(ChapterNames[0]).levels);
    for (const auto level : {firstChapter, firstChapter + 1}) {
      SkipToLevel(rig, static_cast<int>(level));
      rig.Start();
      MakePlayer("skilled", rig)->PlayUntil([] { return false; }, 15);
      GameView::Current().hud->OnLevelComplete();
      rig.Run(4);
    }
    drawing.Report(state);
  }
}
BENCHMARK(FirstUse)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
