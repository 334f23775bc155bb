#include "platform/window/MainLoop.h"

#include <atomic>
#include <csignal>

#include "platform/window/FramePacer.h"
#include "platform/window/SdlWindow.h"

namespace platform {
namespace {

constexpr int MinimizedPollsPerSecond = 10;

std::atomic<bool> stopSignalled = false;

}  // namespace

void CatchStopSignals() {
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { stopSignalled = true; });
}

void RunMainLoop(engine::World& world, SdlWindow& window, Renderer& renderer) {
  FramePacer pacer;
  while (!stopSignalled && !window.WasClosed()) {
    const bool wasMinimized = window.IsMinimized();
    const float seconds = pacer.Wait(wasMinimized ? MinimizedPollsPerSecond : window.TargetFrameRate());
    window.HandleEvents();
    if (wasMinimized) continue;
    world.Step(seconds);
    window.Present(renderer);
  }
}

}  // namespace platform
