// The dagger. Its special power steals life for the wall; the special value is the percentage of the damage healed.
#include "game/battle/PlayerController.h"
#include "game/items/kinds/Flight.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

constexpr float DrainSpeed = 300;  // World units a second.

// The ordinary hit effect is the stolen life, which flies from the enemy into the health gauge.
Task SpecialPowerUse(ItemVisualEffects& effects, Projectile dagger) {
  const Vec3 gauge = dagger.player->GetHealthPivotWorldPosition().Position();
  Transform& life = effects.hitParticle->GetTransform();
  life.SetParent(nullptr);
  life.SetLocalScale(1);
  life.SetPosition(dagger.HitPoint());
  life.GetObject().SetActive(true);
  dagger.ShowHit();
  const Tween drain =
      Tween::Move(life, gauge, glm::distance(life.Position(), gauge) / DrainSpeed).SetEase(Ease::Linear);
  co_await drain;

  effects.hitParticle->GetObject().SetActive(false);
  dagger.player->AddHeal(dagger.SpecialValue() * static_cast<float>(dagger.Damage()) / 100);
  dagger.Discard();
}

void Prepare(const Projectile& dagger) {
  dagger.effects->hitParticle->GetObject().SetActive(false);
  dagger.Child().SetLocalRotation(Euler({0, 270, 0}));
  dagger.Child().SetLocalScale(2);
}

Tween Fly(const Projectile& dagger) { return Flight(dagger, {.height = 10, .speed = 35, .facesPath = true}); }

void Impact(const Projectile& dagger) {
  dagger.effects->PlayTrail(false);
  dagger.effects->PlayProjectile(false);
  dagger.Visual().SetParent(nullptr);
  dagger.ShowHit(dagger.isSpecial);
  dagger.HideVisual();
  dagger.Strike(*dagger.enemy);
  dagger.PlayHitSound();
  if (dagger.isSpecial) {
    SpecialPowerUse(*dagger.effects, dagger);
  } else {
    dagger.Discard();
  }
}

constexpr AttackKind Kind{
    .style = {.targetRotation = {330, 414, 324}, .hitSound = "Items/Dagger/Sound/Hit"},
    .spreads = false,
    .prepare = Prepare,
    .aimRotation = Vec3(315, 0, 0),
    .launch = Fly,
    .impact = Impact,
};

}  // namespace

DaggerItem::DaggerItem() : AttackItem(Kind) {}

}  // namespace game
