// The slow skill's snowball, made afresh for each use: it flies from the skill's button into the field.
#pragma once

#include <functional>

#include "engine/device/AudioSource.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/core/Prelude.h"

namespace game {

class SlowSnowController : public Component {
 public:
  Ref<Transform> child;  // The ball, which grows to scale 1 on the way.
  Ref<ParticleSystem> hitParticle;
  Ref<ParticleSystem> hitAreaParticle;
  Ref<AudioSource> trailSound;
  Ref<AudioSource> hitSound;

  // `action` runs as it lands on the pivot.
  void Initialize(const RectTransform& rect, Transform& scenePivot, std::function<void()> action);
  // On the camera's near plane, over the icon.
  static Vec3 GetStartingPosition(const RectTransform& rect);

 private:
  void Land();
};

}  // namespace game
