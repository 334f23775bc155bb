// The axe. Its special power makes the enemy bleed; the special value is the damage of one tick.
#include "game/data/SpecialPowerRules.h"
#include "game/items/kinds/Flight.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

// More and larger drops from a larger enemy.
void SprayDrops(const Projectile& axe) {
  const Vec3 size = axe.enemy->GetTransform().LocalScale();
  ParticleSystem& drops = *axe.effects->hitParticle;
  drops.shapeRadius = size.x - 1;
  drops.startSizeMultiplier = glm::max(size * Vec3(0.2f, 0.2f, 4), Vec3(1.5f, 1.5f, 10));
  axe.effects->HitEffectEmit(axe.HitPoint(), glm::clamp(static_cast<int>(1.7f * size.x), 6, 10) / 2);
}

Task SpecialPowerUse(ItemVisualEffects& /*owner*/, Projectile axe) {
  for (int tick = 0; tick < SpecialPowerRules::BleedTicks; ++tick) {
    co_await Delay(1000ms);
    if (!axe.enemy || !axe.enemy->IsAlive()) break;
    SprayDrops(axe);
    axe.enemy->TakeDamage(static_cast<int>(axe.spinPower * axe.SpecialValue()), false, false);
  }
  axe.Discard();
}

Tween Fly(const Projectile& axe) { return Flight(axe, {.height = 6}).Spin({0, -540, 0}).LevelOut().Shrink(); }

void Impact(const Projectile& axe) {
  axe.PlayHitSound();
  axe.HideChild();
  axe.ShowHit(true);  // The ordinary hit effect is the bleed's.
  axe.Strike(*axe.enemy);
  if (axe.isSpecial) {
    SpecialPowerUse(*axe.effects, axe);
  } else {
    axe.Discard();
  }
}

constexpr AttackKind Kind{
    .style = {.targetRotation = {315, 0, 0}, .hitSound = "Items/Axe/Sound/Hit"},
    .launch = Fly,
    .impact = Impact,
};

}  // namespace

AxeItem::AxeItem() : AttackItem(Kind) {}

}  // namespace game
