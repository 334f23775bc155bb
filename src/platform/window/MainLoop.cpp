#include "platform/window/MainLoop.h"

#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <thread>

#include "platform/render/Renderer.h"
#include "platform/window/FramePacer.h"
#include "platform/window/QuietPacing.h"
#include "platform/window/SdlWindow.h"

namespace platform {
namespace {

constexpr int MinimizedPollsPerSecond = 10;

// The main loop ends well within this after a stop signal. If it does not, being stuck in the driver or still
// starting, the process ends without it: the preference store has committed every write already.
constexpr timespec Grace{.tv_sec = 1, .tv_nsec = 200'000'000};

std::atomic<bool> stopSignalled = false;
sem_t watchdogStart;

// Only async-signal-safe calls: an atomic store, sem_post and _exit.
void OnStopSignal(int /*number*/) {
  if (stopSignalled.exchange(true)) _exit(EXIT_SUCCESS);  // asked twice
  sem_post(&watchdogStart);
}

[[noreturn]] void Watchdog() {
  while (sem_wait(&watchdogStart) != 0) {
  }
  timespec left = Grace;
  while (nanosleep(&left, &left) != 0) {
  }
  _exit(EXIT_SUCCESS);
}

}  // namespace

void CatchStopSignals() {
  sem_init(&watchdogStart, 0, 0);
  // The watchdog must not take the signals itself, so that a blocking call of the main thread is interrupted.
  sigset_t stops;
  sigemptyset(&stops);
  for (const int number : {SIGINT, SIGTERM}) sigaddset(&stops, number);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &stops, &before);
  std::thread(Watchdog).detach();
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  // The mask comes from whoever started the game, and may block them too.
  pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);

  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (const int number : {SIGINT, SIGTERM}) sigaction(number, &action, nullptr);
}

void RunMainLoop(engine::World& world, SdlWindow& window, Renderer& renderer) {
  FramePacer pacer;
  QuietPacing quiet;
  while (!stopSignalled && !window.WasClosed()) {
    const bool wasMinimized = window.IsMinimized();
    float seconds = 0;
    if (wasMinimized) {
      seconds = pacer.Wait(MinimizedPollsPerSecond);
    } else if (quiet.IsSlowed()) {
      // A tap is answered at once, not at the next slow frame.
      seconds = pacer.Wait(quiet.FramesPerSecond(window.TargetFrameRate(), window.HasFocus()),
                           [&](FramePacer::Clock::time_point due) { window.AwaitEvent(due); });
    } else {
      seconds = pacer.Wait(window.TargetFrameRate());
    }
    const bool hadEvents = window.HandleEvents();
    if (wasMinimized) continue;
    world.Step(seconds);
    window.Present(renderer);
    quiet.OnFrame(seconds, hadEvents, renderer.Figures().isQuiet);
  }
}

}  // namespace platform
