/*
 * Two flags guard the queue, initialization and holding. Whichever call clears the last obstacle
 * runs what has waited, oldest first.
 */
#include "publisher/EventScheduler.h"

#include "engine/core/Log.h"

namespace VantoStudios::Suite::Analytics {
namespace {

bool TryRun(const EventScheduler::Action& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return false;
  }
}

}  // namespace

void EventScheduler::Schedule(Action action) {
  if (IsReady()) {
    TryRun(action);
  } else {
    _queue.push_back(std::move(action));
  }
}

void EventScheduler::OnInitialized() {
  _initialized = true;
  Drain();
}

void EventScheduler::ReleaseHeldEvents() {
  _holdEvents = false;
  Drain();
}

void EventScheduler::Drain() {
  // Readiness is checked again each round, since an action may itself call HoldEvents.
  while (IsReady() && !_queue.empty()) {
    const Action action = std::move(_queue.front());
    // Removed before it runs, so an action that fails is dropped and not tried again.
    _queue.pop_front();
    if (!TryRun(action)) return;
  }
}

}  // namespace VantoStudios::Suite::Analytics
