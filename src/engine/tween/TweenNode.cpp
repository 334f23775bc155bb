/*
 * Turns the time of one tween into eased progress and settles how it ends. Seek reads the start on
 * its first call, applies the value, runs the update callback and, at the end, completes. Finish
 * seeks straight to the end. Tasks still waiting when a node is destroyed are abandoned.
 */
#include "engine/tween/TweenNode.h"

#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

TweenNode::TweenNode(Ref<Object> tweenTarget, float seconds, Ease defaultEase)
    : target(tweenTarget), createdAt(World::Current().Time()), duration(seconds > 0 ? seconds : 0), ease(defaultEase) {}

TweenNode::~TweenNode() {
  if (_extras == nullptr) return;
  for (const Scheduler::Ticket task : _extras->waitingTasks) World::Current().Get<Scheduler>().Abandon(task);
}

TweenNode::Extras& TweenNode::GetExtras() {
  if (_extras == nullptr) _extras = std::make_unique<Extras>();
  return *_extras;
}

void TweenNode::Seek(float time) {
  const bool ends = loops != Tween::Forever && time >= TotalDuration() - static_cast<float>(World::TimeTolerance);
  // The end is the last leg at 1, not a new leg at 0. Before it, 3 seconds into legs of 2 is leg 1
  // at 0.5.
  int leg = loops - 1;
  float progress = 1;
  if (!ends && duration > 0) {
    const float legs = time / duration;
    leg = static_cast<int>(legs);
    progress = legs - static_cast<float>(leg);
  }
  if (loopType == LoopType::Yoyo && (leg & 1) != 0) progress = 1 - progress;

  try {
    if (!_begun) {
      _begun = true;
      Begin();
    }
    Apply(Evaluate(ease, progress));
  } catch (...) {
    Log::CurrentException();
    Kill();
  }
  if (_extras != nullptr && !_done && _extras->onUpdate) Guarded(_extras->onUpdate);
  if (ends && !_done) Complete();
}

void TweenNode::Finish() {
  if (std::exchange(_finishing, true)) return;
  if (loops != Tween::Forever && !_done && !IsOrphaned()) Seek(TotalDuration());
  Kill();
}

void TweenNode::Complete() {
  // Set first, so that a callback that calls Kill or Finish cannot complete it twice.
  _done = true;
  if (_extras == nullptr) return;
  if (_extras->onComplete) Guarded(_extras->onComplete);
  // Emptied before resuming, so the destructor does not abandon these tasks.
  for (const Scheduler::Ticket task : std::exchange(_extras->waitingTasks, {})) {
    World::Current().Get<Scheduler>().Resume(task);
  }
}

}  // namespace engine
