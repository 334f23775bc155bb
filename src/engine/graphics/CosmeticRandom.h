// The world's generator for what is only seen, so that a change of looks never changes a play.
#pragma once

#include "engine/scene/World.h"

namespace engine {

inline Random& CosmeticRandom() {
  // Its seed is fixed: taking one from the world would shift those of all the generators made after it.
  struct Generator {
    Random random{1};
  };
  return World::Current().Get<Generator>().random;
}

}  // namespace engine
