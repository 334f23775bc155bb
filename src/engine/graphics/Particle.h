// One particle: a record of its birth, from which its look at any age follows with no stepping.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/graphics/QuadRenderer.h"

namespace engine {

struct ParticleLayer;

struct Particle {
  double birth = 0;        // Seconds, on its system's clock.
  std::uint64_t seed = 0;  // Of all that varies within its layer.
  float turn = 0;          // Its place round the emission shape, 0 to 1.
  Vec3 extent{0};          // Of that shape.
  Vec3 sizeMultiplier{1};  // Width, height, and length along its flight.
  Vec3 origin{0};          // The object's world position and scale at the time.
  float scale = 1;

  // In the effect's own space, before the layer's scale. Empty once its life is over.
  std::optional<Quad> At(const ParticleLayer& layer, float age) const;
};

}  // namespace engine
