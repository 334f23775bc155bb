// The snowball. Only its special power does damage, and slows; the special value is the seconds.
#include "game/items/kinds/Flight.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

void SpecialPowerUse(const Projectile& ball) {
  ball.PlayHitSound();
  ball.BurstAt(ball.enemy->GetTransform().Position() + Vec3(0, 1, 0));
  ball.Strike(*ball.enemy);
  ball.enemy->SlowWithTime(ball.SpecialValue());
}

Tween Fly(const Projectile& ball) {
  return Flight(ball, {.height = 7, .speed = 50, .facesPath = true}).Spin({0, 0, 396});
}

void Impact(const Projectile& ball) {
  ball.HideChild();
  if (ball.isSpecial) SpecialPowerUse(ball);
  ball.Discard();
}

constexpr AttackKind Kind{
    .style = {.targetRotation = {330, 180, 45}, .hitSound = "Items/Snowball/Sound/Hit"},
    .launch = Fly,
    .impact = Impact,
};

}  // namespace

SnowballItem::SnowballItem() : AttackItem(Kind) {}

}  // namespace game
