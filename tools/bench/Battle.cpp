// The game's logic with no picture: a frame of the heavy battle, and a reload of the scene.
#include <benchmark/benchmark.h>

#include "bench/FrameTimes.h"
#include "bench/HeavyBattle.h"

namespace bench {
namespace {

// A minute of it, so that every part of a spin has its due weight. The argument is the number of enemies.
void BattleFrame(benchmark::State& state) {
  HeavyBattle battle(static_cast<int>(state.range(0)));
  battle.Begin();
  battle.AwaitCrowd();
  FrameTimes times;
  for ([[maybe_unused]] auto frame : state) times.Measure([&] { battle.Step(); });
  state.counters["p99_ms"] = times.Percentile(0.99);
}
BENCHMARK(BattleFrame)->Arg(15)->Arg(30)->Arg(60)->Arg(120)->Iterations(3600)->Unit(benchmark::kMillisecond);

// From the midst of the heavy battle to the end of the new scene's first frame.
void SceneReload(benchmark::State& state) {
  HeavyBattle battle;
  engine::World& world = battle.GetRig().GetWorld();
  FrameTimes times;
  for ([[maybe_unused]] auto reload : state) {
    battle.Begin();
    battle.AwaitCrowd();
    state.SetIterationTime(times.Measure([&] {
      world.LoadScene(world.ActiveScene().index);
      battle.Step();
      battle.Step();
    }));
  }
  state.counters["worst_ms"] = times.Percentile(1);
}
BENCHMARK(SceneReload)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
