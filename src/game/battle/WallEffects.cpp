/*
 * Each effect plays its particles and tints the material, whose alpha then rises to 1 and falls
 * back to 0 through one shared tween.
 */
#include "game/battle/WallEffects.h"

namespace game {

void WallEffects::AddHealth() {
  healingParticle->Play();
  SetMaterialColor(healthColor);
}

void WallEffects::AddShield() {
  armorParticle->Play();
  SetMaterialColor(shieldColor);
}

void WallEffects::SetMaterialColor(Color color) {
  // Otherwise the earlier tween would go on changing alpha alongside the new one.
  _wallColorTween.Kill();
  material->color = color;
  _wallColorTween = Tween::Field(this, material, &Material::alpha, 1, 1).OnComplete(this, [this] { ResetMaterial(); });
}

void WallEffects::ResetMaterial() {
  _wallColorTween.Kill();
  _wallColorTween = Tween::Field(this, material, &Material::alpha, 0, 0.25f);
}

}  // namespace game
