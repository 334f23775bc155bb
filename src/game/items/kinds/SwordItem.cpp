// The sword. Its special power is a critical hit, for double damage.
#include "game/items/kinds/Flight.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

Tween Fly(const Projectile& sword) { return Flight(sword, {.height = 10, .facesPath = true}); }

// Doubles the damage after its fraction is dropped: a power of 7.6 gives 7, and a critical hit 14,
// not 15.
void OnHitComplete(const Projectile& sword) {
  sword.enemy->TakeDamage((sword.isSpecial ? 2 : 1) * sword.Damage(), sword.isSpecial, true);
  sword.PlayHitSound();
}

// The visual leaves the enemy, and the effect reads the hit point, before the damage is done,
// since that may destroy the enemy. The discard waits until nothing needs the effects.
void Impact(const Projectile& sword) {
  sword.effects->PlayTrail(false);
  sword.effects->PlayProjectile(false);
  sword.Visual().SetParent(nullptr);
  sword.ShowHit(sword.isSpecial);
  sword.HideVisual();
  OnHitComplete(sword);
  sword.Discard();
}

constexpr AttackKind Kind{
    .style = {.targetRotation = {340, 50, 340}, .hitSound = "Items/Sword/Sound/Hit"},
    .aimRotation = Vec3(315, 0, 0),
    .launch = Fly,
    .impact = Impact,
};

}  // namespace

SwordItem::SwordItem() : AttackItem(Kind) {}

}  // namespace game
