// Plays a particle effect at its object, in the world or on a canvas.
#pragma once

#include "engine/graphics/QuadRenderer.h"

namespace engine {

struct ParticleEffect;

// The effect's lengths are in the object's local units. Deactivating the object stops it and clears its particles.
class ParticleSystem : public QuadRenderer {
 public:
  const ParticleEffect* effect = nullptr;
  bool playsWhenEnabled = false;
  float shapeRadius = -1;       // Replaces the effect's emission radius, unless negative.
  Vec3 startSizeMultiplier{1};  // Of the particles born from now on: width, height, and length along their flight.

  // Starts the effect from its beginning; particles that are alive stay. Does nothing on an inactive object.
  void Play();
  // No more are born; those alive run out.
  void Stop();
  // That many at once, playing or not.
  void Emit(int count);
  bool IsPlaying() const { return _playing; }

  void AppendQuads(std::vector<Quad>& quads) const override;

 private:
  bool _playing = false;
};

}  // namespace engine
