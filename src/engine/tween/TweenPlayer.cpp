/*
 * Advances the world's tweens and drops those that are done. Update kills orphans and seeks the
 * others by their age less their delay. Nodes are erased only after its loop, so indexes hold
 * while callbacks run.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

std::unique_ptr<TweenNode> TweenPlayer::Take(const TweenNode* node) {
  const auto found = std::find_if(_nodes.rbegin(), _nodes.rend(), [&](const auto& own) { return own.get() == node; });
  return found != _nodes.rend() ? std::move(*found) : nullptr;
}

// Both loops go by index, and only over the tweens that were there before: a callback may add more.
void TweenPlayer::Update(double time) {
  bool anyEnded = false;
  for (std::size_t i = 0, count = _nodes.size(); i < count; ++i) {
    TweenNode* node = _nodes[i].get();
    if (node != nullptr && !node->IsDone()) {
      const double elapsed = time - node->createdAt - node->delay;
      if (node->IsOrphaned()) {
        node->Kill();
      } else if (elapsed > -World::TimeTolerance) {
        // The tolerance admits a tween that rounding puts just before its start; max keeps the
        // time from being negative.
        node->Seek(static_cast<float>(std::max(elapsed, 0.0)));
      }
    }
    anyEnded = anyEnded || node == nullptr || node->IsDone();
  }
  if (anyEnded) std::erase_if(_nodes, [](const auto& node) { return node == nullptr || node->IsDone(); });
}

void TweenPlayer::KillAll(const Object& target, bool complete) {
  for (std::size_t i = 0, count = _nodes.size(); i < count; ++i) {
    // Points to the node itself, so it stays valid when a callback's Add makes the vector grow.
    TweenNode* node = _nodes[i].get();
    if (node == nullptr || node->target.Get() != &target) continue;
    complete ? node->Finish() : node->Kill();
  }
}

}  // namespace engine
