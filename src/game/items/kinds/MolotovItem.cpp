// The fire bottle. It does no damage itself; its special power sets the ground alight.
#include "game/data/SpecialPowerRules.h"
#include "game/items/kinds/Flight.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

// The scene's, since the visual is gone before the last tick.
Task SpecialPowerAttackIterator(Scene& /*owner*/, Projectile bottle, Vec3 position) {
  const float radius = SpecialPowerRules::BurnRadius(bottle.data->level);
  for (int tick = 0; tick < SpecialPowerRules::BurnTicks; ++tick) {
    co_await Delay(1000ms);
    for (const auto& enemy : BaseItem::GetEnemiesOnRadius(position, radius, BaseItem::AllEnemies))
      bottle.Strike(*enemy);
  }
}

void SpecialPowerUse(const Projectile& bottle, Vec3 position) {
  bottle.BurstAt(position);
  SpecialPowerAttackIterator(World::Current().ActiveScene(), bottle, position);
}

Tween Fly(const Projectile& bottle) {
  bottle.PlayHitSound();
  return Flight(bottle, {.height = 8, .speed = 40}).Spin({0, 0, 360});
}

void Impact(const Projectile& bottle) {
  bottle.HideChild();
  bottle.effects->projectileParticle->GetTransform().SetPosition(bottle.Child().Position());
  bottle.effects->PlayProjectile(true);
  if (bottle.isSpecial) SpecialPowerUse(bottle, bottle.enemy->GetTransform().Position());
  bottle.Discard();
}

constexpr AttackKind Kind{
    .style = {.targetRotation = {315, 0, 0},
              .hitSound = "Items/Molotov/Sound/Hit",
              .trailSound = "Items/Molotov/Sound/TrailSound"},
    .particles = false,
    .launch = Fly,
    .impact = Impact,
};

}  // namespace

MolotovItem::MolotovItem() : AttackItem(Kind) {}

}  // namespace game
