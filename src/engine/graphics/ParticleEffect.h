// What a particle system plays, as plain data.
#pragma once

#include <string>

namespace engine {

struct ParticleEffect {
  std::string name;
};

}  // namespace engine
