// The baseball. Its special power stuns; the special value is the seconds.
#include "game/items/kinds/Flight.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

void SpecialPowerUse(const Projectile& ball) { ball.enemy->StunWithTime(ball.SpecialValue()); }

Tween Fly(const Projectile& ball) { return Flight(ball, {.height = 7}).Spin({0, -504, 0}).LevelOut().Shrink(); }

void Impact(const Projectile& ball) {
  ball.PlayHitSound();
  ball.HideChild();
  ball.ShowHit();
  ball.Strike(*ball.enemy);
  ball.Discard();
  if (ball.isSpecial) SpecialPowerUse(ball);
}

constexpr AttackKind Kind{
    .style = {.targetRotation = {330, 55, 325}, .hitSound = "Items/Basebakk/Sound/Hit"},
    .launch = Fly,
    .impact = Impact,
};

}  // namespace

BaseballItem::BaseballItem() : AttackItem(Kind) {}

}  // namespace game
