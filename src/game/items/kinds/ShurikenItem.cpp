// The shuriken. Its special power is a ricochet for half damage; the special value is the number of further enemies.
#include "game/items/kinds/Flight.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

constexpr float Speed = 35;
constexpr float RicochetRadius = 100;
constexpr Vec3 Turns{0, 1080, 0};

// The star is taken by value, because the task outlives the call from Impact that started it. With
// no targets the loop is skipped and the star is discarded straight away.
Task SpecialPowerUse(ItemVisualEffects& effects, Projectile star) {
  const auto targets =
      BaseItem::GetEnemiesOnRadius(*star.enemy, RicochetRadius, static_cast<int>(star.SpecialValue()), false);
  star.Visual().SetRotation(NoRotation);
  for (const Ref<BaseEnemyController>& target : targets) {
    // The list is made before the first hop, so a later target may be destroyed while the star is
    // still travelling to an earlier one.
    if (!target) continue;
    // Attach comes first, as it gives the star's position relative to the new target: 70 units
    // over the ground take 2 seconds. Unlike the first flight, a hop has no shortest duration.
    const float duration = GroundDistance(star.Attach(star.Visual(), *target)) / Speed;
    Tween::LocalRotate(star.Child(), Turns, duration, RotateMode::FullAngle).SetEase(Ease::Linear);
    const Tween hop = Tween::LocalMove(star.Visual(), Vec3(0), duration);
    co_await hop;
    effects.HitEffect(star.Visual().Position(), false);
    // Halves the power before dropping the fraction: 9 becomes 4.5 and does 4 damage.
    target->TakeDamage(static_cast<int>(star.Power() * 0.5f), false, true);
    star.PlayHitSound();
  }
  star.HideVisual();
  star.Discard();
}

Tween Fly(const Projectile& star) {
  return Flight(star, {.height = 9, .points = 37, .speed = Speed, .facesPath = true}).Spin(Turns);
}

void Impact(const Projectile& star) {
  star.PlayHitSound();
  star.effects->PlayProjectile(false);
  star.ShowHit();
  star.Strike(*star.enemy);
  // Just one side discards here. The ricochet still needs the visual and discards it after its
  // last hop.
  if (star.isSpecial) {
    SpecialPowerUse(*star.effects, star);
  } else {
    star.HideVisual();
    star.Discard();
  }
}

constexpr AttackKind Kind{
    .style = {.targetRotation = {330, 0, 0}, .hitSound = "Items/Shuriken/Sound/Hit"},
    .pauses = true,
    .launch = Fly,
    .impact = Impact,
};

}  // namespace

ShurikenItem::ShurikenItem() : AttackItem(Kind) {}

}  // namespace game
