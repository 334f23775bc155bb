/*
 * Keeps suspended coroutines in a list ordered by ticket, where an entry whose handle is null is
 * finished. Resume and Abandon only mark entries; RunDue polls the waits, destroys ownerless tasks
 * and alone removes finished entries.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/scene/World.h"

namespace engine {

Scheduler::~Scheduler() {
  for (const Suspended& entry : _suspended) {
    if (entry.task) entry.task.destroy();
  }
}

Scheduler::Ticket Scheduler::Suspend(Task::Handle task, const Wait* wait) {
  _suspended.push_back({_nextTicket, task, wait, task.promise().owner});
  return _nextTicket++;
}

Scheduler::Suspended* Scheduler::Find(Ticket ticket) {
  // Binary search works because tickets only grow and erasing keeps the order.
  const auto found = std::ranges::lower_bound(_suspended, ticket, {}, &Suspended::ticket);
  return found != _suspended.end() && found->ticket == ticket && found->task ? &*found : nullptr;
}

void Scheduler::Resume(Ticket ticket) {
  Suspended* entry = Find(ticket);
  // The handle is cleared before the task runs, because the task may suspend again and reallocate
  // the list, leaving `entry` dangling.
  if (entry != nullptr && entry->owner) std::exchange(entry->task, nullptr).resume();
}

void Scheduler::Abandon(Ticket ticket) {
  if (Suspended* entry = Find(ticket)) entry->owner = nullptr;
}

void Scheduler::RunDue() {
  const World& world = World::Current();
  // By index and on a copy: a task that runs adds to the list.
  for (std::size_t i = 0, count = _suspended.size(); i < count; ++i) {
    const Suspended entry = _suspended[i];
    if (!entry.task) continue;
    if (!entry.owner) {
      std::exchange(_suspended[i].task, nullptr).destroy();
      continue;
    }
    try {
      if (entry.wait != nullptr && entry.wait->IsOver(world.Time(), world.FrameCount())) Resume(entry.ticket);
    } catch (...) {
      Log::CurrentException();
      // A condition that throws costs its task the owner, so the next RunDue destroys it.
      Abandon(entry.ticket);
    }
  }
  std::erase_if(_suspended, [](const Suspended& entry) { return !entry.task; });
}

}  // namespace engine
