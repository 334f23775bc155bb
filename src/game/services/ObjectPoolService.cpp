/*
 * Keeps a stack for each key: Push deactivates an object and moves it under the container, TryPop
 * takes the newest, and Flush empties them all.
 */
#include "game/services/ObjectPoolService.h"

namespace game {

Ref<GameObject> ObjectPoolService::TryPop(const std::string& key) {
  std::vector<Ref<GameObject>>& stack = _poolStacks[key];
  if (stack.empty()) return {};
  const Ref<GameObject> top = stack.back();
  stack.pop_back();
  return top;
}

void ObjectPoolService::Push(const std::string& key, Ref<GameObject> go) {
  go->SetActive(false);
  go->GetTransform().SetParent(_container);
  _poolStacks[key].push_back(go);
}

void ObjectPoolService::Flush() {
  for (auto& [key, stack] : _poolStacks) {
    for (; !stack.empty(); stack.pop_back()) {
      // Push has already used the object, so a Ref that is empty here lost it while parked.
      if (stack.back()) stack.back()->Destroy();
    }
  }
  _poolStacks.clear();
}

}  // namespace game
