/*
 * Resolves the hit of a projectile that can explode. The enemy it reached is struck first; with
 * the special power the blast then strikes those within a radius that depends on the level. The
 * discard comes last, since the burst still plays on the projectile's effects.
 */
#include "game/items/kinds/Explosion.h"

#include "game/data/SpecialPowerRules.h"
#include "game/items/BaseItem.h"

namespace game {
namespace {

void SpecialPowerUse(const Projectile& bomb) {
  bomb.PlayHitSound();
  bomb.BurstAt(bomb.enemy->GetTransform().Position() + Vec3(0, 1, 0));
  const float radius = SpecialPowerRules::ExplosionRadius(bomb.data->level);
  for (const auto& other : BaseItem::GetEnemiesOnRadius(*bomb.enemy, radius, BaseItem::AllEnemies, false)) {
    bomb.Strike(*other);
  }
}

}  // namespace

void ExplosiveImpact(const Projectile& bomb) {
  bomb.HideChild();
  bomb.ShowHit(true);  // The ordinary hit effect is the explosion.
  bomb.Strike(*bomb.enemy);
  if (bomb.isSpecial) SpecialPowerUse(bomb);
  bomb.Discard();
}

}  // namespace game
