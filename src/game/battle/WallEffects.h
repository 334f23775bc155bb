// Makes the wall glow and sparkle when it is healed or shielded.
#pragma once

#include <memory>

#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/core/Prelude.h"

namespace game {

class WallEffects : public Component {
 public:
  Ref<ParticleSystem> healingParticle;
  Ref<ParticleSystem> armorParticle;
  std::shared_ptr<Material> material;
  Color healthColor;
  Color shieldColor;

  void AddHealth();
  void AddShield();
  // The glow swells for a second, then fades.
  void SetMaterialColor(Color color);
  void ResetMaterial();
  void ResetDirectly() { material->alpha = 0; }

 private:
  void OnStart() override { ResetDirectly(); }

  Tween _wallColorTween;
};

}  // namespace game
