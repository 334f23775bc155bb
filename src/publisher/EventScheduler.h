// Runs the facade's actions at once while it is ready, and keeps them, in order, while it is not.
#pragma once

#include <deque>
#include <functional>

namespace VantoStudios::Suite::Analytics {

// An exception that leaves an action is logged, and never reaches the caller.
class EventScheduler {
 public:
  using Action = std::function<void()>;

  void Schedule(Action action);

  void OnInitialized();
  void HoldEvents() { _holdEvents = true; }
  void ReleaseHeldEvents();

 private:
  bool IsReady() const { return _initialized && !_holdEvents; }
  // Stops after an action that fails, leaving the rest for the next time.
  void Drain();

  bool _initialized = false;
  bool _holdEvents = false;
  std::deque<Action> _queue;
};

}  // namespace VantoStudios::Suite::Analytics
