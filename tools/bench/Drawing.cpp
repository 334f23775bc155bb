// The renderer at 540x960, off screen, waiting for each picture to be finished. The logic is not timed.
#include <benchmark/benchmark.h>

#include "bench/FrameTimes.h"
#include "bench/HeavyBattle.h"
#include "bench/ThreadTimes.h"
#include "platform/render/Renderer.h"
#include "playtest/players/Player.h"

namespace bench {
namespace {

using namespace playtest;

// The last level of the first chapter whose last wave the skilled player reaches with a full machine.
constexpr int LateLevel = 19;

// Draws a rig's frames, and keeps their figures.
class Drawing {
 public:
  // The first picture belongs to the start of the process, and is not counted.
  explicit Drawing(Rig& rig) : _renderer(rig.GetRenderer()) {
    _renderer.Draw(Size);
    _start = ThreadTimes::Now();
  }

  double Frame() {
    const double seconds = _times.Measure([this] { _renderer.Draw(Size); });
    const platform::FrameFigures& figures = _renderer.Figures();
    _mostCalls = std::max(_mostCalls, figures.drawCalls);
    _triangles += figures.modelTriangles;
    _flatTriangles += figures.flatTriangles;
    _overdraw += _renderer.Overdraw();
    ++_frames;
    if (figures.firstUses == 0) _worstKnown = std::max(_worstKnown, seconds);
    return seconds;
  }

  void Report(benchmark::State& state) {
    const auto mean = [this](double sum) { return sum / static_cast<double>(std::max(_frames, 1)); };
    state.counters["mean_ms"] = 1000 * _times.Mean();
    state.counters["p99_ms"] = _times.Percentile(0.99);
    state.counters["worst_ms"] = _times.Percentile(1);
    state.counters["worst_known_ms"] = 1000 * _worstKnown;  // Of the frames that met nothing new.
    state.counters["triangles"] = mean(_triangles);
    state.counters["flat_triangles"] = mean(_flatTriangles);
    state.counters["overdraw"] = mean(_overdraw);
    state.counters["draw_calls"] = _mostCalls;
    // Each picture is finished before the next is begun, so these are the driver's time for the pictures alone.
    const ThreadTimes spent = ThreadTimes::Now() - _start;
    state.counters["setup_ms"] = 1000 * mean(spent.settingUp);
    state.counters["fill_ms"] = 1000 * mean(spent.filling);
  }

 private:
  static constexpr platform::PixelSize Size{540, 960};

  platform::OffscreenRenderer& _renderer;
  FrameTimes _times;
  int _mostCalls = 0;
  int _frames = 0;
  double _triangles = 0;
  double _flatTriangles = 0;
  double _overdraw = 0;
  double _worstKnown = 0;
  ThreadTimes _start;
};

// Ten seconds of a heavy battle.
void DrawHeavyBattle(benchmark::State& state, HeavyBattle& battle) {
  battle.Begin();
  battle.AwaitCrowd();
  Drawing drawing(battle.GetRig());
  for ([[maybe_unused]] auto frame : state) {
    battle.Step();
    state.SetIterationTime(drawing.Frame());
  }
  drawing.Report(state);
}

// The heavy battle of dynamite, by the number of enemies. The CPU column counts all of the driver's threads.
void DrawFrame(benchmark::State& state) {
  HeavyBattle battle(static_cast<int>(state.range(0)));
  DrawHeavyBattle(state, battle);
}
BENCHMARK(DrawFrame)->Arg(15)->Arg(60)->Arg(120)->Iterations(600)->UseManualTime()->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

// A full machine of each attack kind at its highest level, against 60 enemies.
void DrawBattle(benchmark::State& state, ItemTypeEnum weapon) {
  HeavyBattle battle(HeavyBattle::UsualEnemyCount, weapon);
  DrawHeavyBattle(state, battle);
}

// The machine that a player takes into a late level's last wave, against 60 enemies.
void DrawLateMachine(benchmark::State& state) {
  HeavyBattle battle(HeavyBattle::UsualEnemyCount, LateMachine(LateLevel));
  DrawHeavyBattle(state, battle);
}

#define DRAW_BATTLE(kind)                                 \
  BENCHMARK_CAPTURE(DrawBattle, kind, ItemTypeEnum::kind) \
      ->Iterations(600)                                   \
      ->UseManualTime()                                   \
      ->Unit(benchmark::kMillisecond)
DRAW_BATTLE(Sword);
DRAW_BATTLE(Axe);
DRAW_BATTLE(Bow);
DRAW_BATTLE(CrossBow);
DRAW_BATTLE(Shuriken);
DRAW_BATTLE(Spear);
DRAW_BATTLE(Dagger);
DRAW_BATTLE(Dynamite);
DRAW_BATTLE(Molotov);
DRAW_BATTLE(Missle);
DRAW_BATTLE(Baseball);
DRAW_BATTLE(SnowBall);
BENCHMARK(DrawLateMachine)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// The board of a level that has not begun, waiting for the player. The CPU column counts all of the driver's threads.
void DrawBoard(benchmark::State& state) {
  Rig rig;
  SkipToLevel(rig, LateLevel);
  rig.Start();
  if (!rig.RunUntil([] { return GameView::Current().IsBoardReady(); }, 60)) state.SkipWithError("No board");
  rig.Run(3);
  Drawing drawing(rig);
  for ([[maybe_unused]] auto frame : state) {
    rig.Step();
    state.SetIterationTime(drawing.Frame());
  }
  drawing.Report(state);
}
BENCHMARK(DrawBoard)->Iterations(300)->UseManualTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// A whole late level as the skilled player plays it, every frame drawn, at 30 frames a second of game time. The worst
// frame that counts is one that rasterises no sprite or letter and uploads no model for the first time.
void DrawLevel(benchmark::State& state) {
  for ([[maybe_unused]] auto level : state) {
    Rig rig;
    rig.frameSeconds = 1.0f / 30;
    SkipToLevel(rig, LateLevel);
    rig.Start();
    Drawing drawing(rig);
    rig.afterFrame = [&] { drawing.Frame(); };
    if (!MakePlayer("skilled", rig)->FinishLevel()) state.SkipWithError("The level does not end");
    drawing.Report(state);
  }
}
BENCHMARK(DrawLevel)->Iterations(1)->Unit(benchmark::kSecond);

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
