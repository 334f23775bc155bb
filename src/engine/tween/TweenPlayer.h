// Owns and advances the world's tweens. Internal to the engine.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class TweenPlayer {
 public:
  void Add(std::unique_ptr<TweenNode> node) { _nodes.push_back(std::move(node)); }
  // Hands a tween over to a sequence. Null if it is not one of the player's.
  std::unique_ptr<TweenNode> Take(const TweenNode* node);

  void Update(double time);
  void KillAll(const Object& target, bool complete);
  std::size_t Count() const { return _nodes.size(); }

 private:
  std::vector<std::unique_ptr<TweenNode>> _nodes;  // In creation order; null where one was taken.
};

}  // namespace engine
