// Plays a particle effect at its object, in the world or on a canvas.
#pragma once

#include <vector>

#include "engine/graphics/Particle.h"
#include "engine/graphics/QuadRenderer.h"

namespace engine {

struct ParticleEffect;

// The effect's lengths are in the object's local units, but in the world it stays upright however the object is turned.
// On a canvas every particle follows the object. Deactivating the object stops it and clears its particles.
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
  // That many of each layer at once, playing or not.
  void Emit(int count);
  // Until the last birth; an endless effect plays until it is stopped.
  bool IsPlaying() const { return _playing; }

  void AppendQuads(std::vector<Quad>& quads) const override;

 private:
  struct LayerState {
    std::vector<Particle> particles;  // Oldest first.
    bool hasBurst = false;
    double nextBirth = 0;  // Of the steady stream, in seconds since Play.
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnSimulate(float dt) override;

  bool Prepare();
  void GiveDueBirths(float dt);
  void AddBurst(const ParticleLayer& layer, LayerState& state, int count, double birth);
  Particle NewParticle(const ParticleLayer& layer, double birth) const;

  std::vector<LayerState> _layers;  // One for each of the effect's.
  double _clock = 0;                // Seconds; it stands still while the system is idle.
  double _playedAt = 0;
  Vec3 _lastPosition{0};
  bool _playing = false;
  bool _idle = true;  // Neither playing nor showing anything.
};

}  // namespace engine
