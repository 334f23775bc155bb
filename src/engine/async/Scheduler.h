// Owns every suspended task, and resumes or ends it. Internal to the engine.
#pragma once

#include <vector>

#include "engine/async/Task.h"

namespace engine {

class Scheduler {
 public:
  // Names one suspension of one task.
  using Ticket = std::uint64_t;

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // `wait` lives in the task's frame. With none, only Resume continues the task.
  Ticket Suspend(Task::Handle task, const Wait* wait);
  // Both do nothing when that suspension is over.
  void Resume(Ticket ticket);
  void Abandon(Ticket ticket);

  // Resumes the tasks whose waits are over, longest waiting first, and ends those whose owner is gone.
  void RunDue();
  std::size_t Count() const { return _suspended.size(); }

 private:
  struct Suspended {
    Ticket ticket;
    Task::Handle task;  // Null once the suspension is over.
    const Wait* wait;
    Ref<const Object> owner;
  };

  Suspended* Find(Ticket ticket);

  std::vector<Suspended> _suspended;  // Ordered by ticket.
  Ticket _nextTicket = 0;
};

}  // namespace engine
