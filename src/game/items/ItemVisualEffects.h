// The root of one projectile's looks: the model that flies, its trails and its particles. An item's kind drives it.
#pragma once

#include <vector>

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TrailRenderer.h"
#include "game/core/Prelude.h"

namespace game {

class ItemVisualEffects : public Component {
 public:
  Ref<Transform> visual;
  std::vector<Ref<TrailRenderer>> trail;
  // Any of these may be empty.
  Ref<Transform> childVisual;  // An inner part that turns by itself.
  Ref<ParticleSystem> hitParticle;
  Ref<ParticleSystem> specialHitParticle;
  Ref<ParticleSystem> projectileParticle;  // Runs during the flight.
  Template<Transform> childTemplate;       // Makes further copies of the child: a bow's arrows.

  // Makes `visual` a root of the scene and puts it just in front of `target`, at scale 0, with nothing emitting.
  void ResetVisual(const RectTransform& target, Quat targetRotation);
  void PlayProjectile(bool play);
  void PlayTrail(bool play);
  void HitEffect(Vec3 position, bool isSpecial);
  void HitEffectEmit(Vec3 position, int emitCount);
  void StopHitEffect();
  // Destroys every part, wherever it has been moved, once the last particles have had time to run out.
  Task DestroyVisualEffects();
};

}  // namespace game
