// The object pool: one stack for each key, parked under a persistent object.
#pragma once

#include <map>
#include <vector>

#include "game/services/IObjectPoolService.h"

namespace game {

class ObjectPoolService final : public IObjectPoolService {
 public:
  explicit ObjectPoolService(Ref<Transform> container) : _container(container) {}

  Ref<GameObject> TryPop(const std::string& key) override;
  void Push(const std::string& key, Ref<GameObject> go) override;
  void Flush() override;

 private:
  std::map<std::string, std::vector<Ref<GameObject>>> _poolStacks;
  Ref<Transform> _container;
};

}  // namespace game
