// Parks scene objects by key, across scene loads, so that they can be used again and need not be made anew.
#pragma once

#include <string>

#include "game/core/ServiceLocator.h"

namespace game {

class IObjectPoolService : public IService {
 public:
  // The one parked last, or none. It is still inactive and under the pool's container: the caller places it.
  virtual Ref<GameObject> TryPop(const std::string& key) = 0;
  virtual void Push(const std::string& key, Ref<GameObject> go) = 0;
  // Destroys all that is parked.
  virtual void Flush() = 0;
};

}  // namespace game
