// The spear. Its special power is a whirl that hits the enemies around; the special value multiplies that damage.
#include "game/data/SpecialPowerRules.h"
#include "game/items/kinds/Flight.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

// The fraction is dropped once, at the end: spin power 2, special value 1.5 and power 5 give 15.
// The enemy must still exist, as the search is centred on it.
void HitAround(const Projectile& spear) {
  const int damage =
      static_cast<int>(spear.spinPower * (spear.SpecialValue() * static_cast<float>(spear.data->stats.power)));
  const float radius = SpecialPowerRules::WhirlRadius(spear.data->level);
  for (const auto& other : BaseItem::GetEnemiesOnRadius(*spear.enemy, radius, BaseItem::AllEnemies, false)) {
    // The delay places the damage inside the 0.35 seconds of the turn. The amount is captured, so
    // the call needs nothing from the spear.
    Tween::DelayedCall(other, 0.25f, [other, damage] { other->TakeDamage(damage, false, true); });
  }
  spear.effects->HitEffect(spear.enemy->GetTransform().Position() + Vec3(0, 1, 0), true);
}

Task SpecialPowerUse(ItemVisualEffects& effects, Projectile spear) {
  spear.Visual().SetLocalScale(0);
  spear.Visual().SetRotation(NoRotation);
  // Moves the model off the centre, so that turning the visual swings it round in a circle. At the
  // visual's scale of 1.2 the radius is 3.6 units.
  spear.Child().SetLocalPosition({0, 0, 3});
  const Tween growth = Tween::Scale(spear.Visual(), 1.2f, 0.2f);
  co_await growth;

  spear.PlayTrailSound();
  effects.HitEffect(spear.Child().Position(), false);
  effects.PlayTrail(true);
  // The enemy may be gone after the 0.2 seconds of growth. The whirl is then still shown, but hits
  // nobody.
  if (spear.enemy) HitAround(spear);
  const Tween turn =
      Tween::LocalRotate(spear.Visual(), {0, 360, 0}, 0.35f, RotateMode::FullAngle).SetEase(Ease::Linear);
  co_await turn;

  effects.PlayTrail(false);
  spear.Discard();
  Tween::Scale(spear.Visual(), 0, 0.2f);
}

void Prepare(const Projectile& spear) { spear.Child().SetLocalScale(2.5f); }

Tween Fly(const Projectile& spear) {
  // Kept in a variable because the joined scaling needs the flight's duration. The child shrinks
  // from the 2.5 set in Prepare to 1.5 just as the spear lands.
  const Flight flight(spear, {.height = 9, .facesPath = true});
  return flight.Join(Tween::Scale(spear.Child(), 1.5f, flight.Duration()).SetEase(Ease::InSine));
}

void Impact(const Projectile& spear) {
  spear.PlayHitSound();
  spear.effects->PlayProjectile(false);
  // Leaves the enemy before the strike; if the hit destroys the enemy, a visual still under it
  // would go too, and the whirl with it.
  spear.Visual().SetParent(nullptr);
  spear.ShowHit();
  spear.Strike(*spear.enemy);
  if (spear.isSpecial) {
    SpecialPowerUse(*spear.effects, spear);
  } else {
    spear.HideVisual();
    spear.Discard();
  }
}

constexpr AttackKind Kind{
    .style = {.targetRotation = {340, 50, 340}, .hitSound = "Items/Spear/Sound/Hit"},
    .prepare = Prepare,
    .aimRotation = Vec3(330, 0, 0),
    .trail = false,
    .launch = Fly,
    .impact = Impact,
};

}  // namespace

SpearItem::SpearItem() : AttackItem(Kind) {}

}  // namespace game
