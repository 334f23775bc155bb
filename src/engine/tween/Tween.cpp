/*
 * Connects handles to the nodes that the world's player owns. Start hands a node over and keeps
 * just a Ref, and the setters and Kill reach it through Node(), which makes them do nothing once
 * it is done. Setters return the handle, so calls can be chained.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {

Tween Tween::Start(std::unique_ptr<TweenNode> node) {
  // Made first, because the move below leaves `node` empty.
  const Tween tween(*node);
  World::Current().Get<TweenPlayer>().Add(std::move(node));
  return tween;
}

TweenNode* Tween::Node() const {
  TweenNode* node = _node.Get();
  return node != nullptr && !node->IsDone() ? node : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenNode* node = Node()) node->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (TweenNode* node = Node()) node->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (TweenNode* node = Node()) {
    if (!node->CanLoop()) throw std::logic_error("A sequence cannot loop");
    // Any negative count means Forever, and 0 is raised to 1.
    node->loops = count < 0 ? Forever : glm::max(count, 1);
    node->loopType = type;
  }
  return *this;
}

Tween Tween::OnUpdate(Ref<Object> owner, Callback callback) const {
  if (TweenNode* node = Node()) {
    // The same owner field serves OnComplete, so the later of the two calls decides it for both
    // callbacks.
    node->GetExtras().owner = owner;
    node->GetExtras().onUpdate = std::move(callback);
  }
  return *this;
}

Tween Tween::OnComplete(Ref<Object> owner, Callback callback) const {
  if (TweenNode* node = Node()) {
    node->GetExtras().owner = owner;
    node->GetExtras().onComplete = std::move(callback);
  }
  return *this;
}

void Tween::Kill(bool complete) const {
  if (TweenNode* node = Node()) complete ? node->Finish() : node->Kill();
}

void Tween::KillAll(Ref<Object> target, bool complete) {
  if (target) World::Current().Get<TweenPlayer>().KillAll(*target, complete);
}

void Tween::Awaiter::await_suspend(Task::Handle task) const {
  // await_ready lets a null node through without suspending, so `node` is set here.
  node->GetExtras().waitingTasks.push_back(World::Current().Get<Scheduler>().Suspend(task, nullptr));
}

}  // namespace engine
