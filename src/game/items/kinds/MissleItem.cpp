// The missile. Its arc bends sideways, and its special power is an explosion.
#include "game/items/kinds/Explosion.h"
#include "game/items/kinds/Flight.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

Tween Fly(const Projectile& missile) {
  const float bend = -MissleItem::Normalize(missile.Visual().Position().x);
  return Flight(missile, {.height = 7, .width = bend, .facesPath = true}).Spin({0, 0, 900});
}

constexpr AttackKind Kind{
    .style = {.targetRotation = {330, 60, 40},
              .hitSound = "Items/Missile/Sound/Hit",
              .trailSound = "Items/Missile/Sound/TrailSound"},
    .pauses = true,
    .aimRotation = Vec3(300, 0, 0),
    .launch = Fly,
    .impact = ExplosiveImpact,
};

}  // namespace

MissleItem::MissleItem() : AttackItem(Kind) {}

}  // namespace game
