/*
 * Parks waiting tasks in the scheduler and keeps their tickets until completion.
 */
#include "engine/async/CompletionSource.h"

#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

void CompletionSource::Complete() const {
  _state->complete = true;
  // Taking the list out first keeps the loop valid even if a resumed task destroys this source.
  for (const Scheduler::Ticket ticket : std::exchange(_state->tickets, {})) {
    World::Current().Get<Scheduler>().Resume(ticket);
  }
}

void CompletionSource::await_suspend(Task::Handle task) const {
  _state->tickets.push_back(World::Current().Get<Scheduler>().Suspend(task, nullptr));
}

}  // namespace engine
