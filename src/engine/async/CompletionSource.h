// A one-shot event that a task can await and a callback can complete.
#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

// Copies share one event. To wait for several, await each in turn.
class CompletionSource {
 public:
  // Resumes the waiting tasks at once. A second call does nothing.
  void Complete() const;
  bool IsComplete() const { return _state->complete; }

  bool await_ready() const { return IsComplete(); }
  void await_suspend(Task::Handle task) const;
  void await_resume() const {}

 private:
  struct State {
    bool complete = false;
    std::vector<std::uint64_t> tickets;
  };

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
