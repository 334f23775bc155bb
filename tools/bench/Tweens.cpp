// One whole frame of a world in which every object is under a looping position tween.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/device/HeadlessDevices.h"

namespace {

using namespace engine;

void Tweens(benchmark::State& state) {
  HeadlessDevices devices;
  const Resources resources;
  World world(devices.All(), resources, 1);
  for (int i = 0; i < state.range(0); ++i) {
    const float seconds = 1 + static_cast<float>(i % 100) / 100;
    Tween::LocalMove(GameObject::Create("Mover").GetTransform(), {1, 2, 3}, seconds)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
  }
  for ([[maybe_unused]] auto frame : state) world.Step(1.0f / 60);
}
BENCHMARK(Tweens)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
