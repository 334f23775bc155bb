/*
 * Turns a delay, frame count or condition into a wait that the scheduler polls by address.
 */
#include "engine/async/Task.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

Wait::Wait(float seconds, int frames, const std::function<bool()>* condition, CancellationToken token)
    : _dueTime(World::Current().Time() + seconds - World::TimeTolerance),
      _dueFrame(World::Current().FrameCount() + static_cast<std::uint64_t>(std::max(frames, 1))),
      _condition(condition),
      _token(std::move(token)) {}

void Wait::await_suspend(Task::Handle task) const { World::Current().Get<Scheduler>().Suspend(task, this); }

bool Wait::IsOver(double time, std::uint64_t frame) const {
  // Cancellation overrides time, frame and condition; the task still resumes, and its await gives
  // false.
  if (_token.IsCancelled()) return true;
  // The condition comes last, so it isn't called before the wait is due.
  return frame >= _dueFrame && time >= _dueTime && (_condition == nullptr || (*_condition)());
}

}  // namespace engine
