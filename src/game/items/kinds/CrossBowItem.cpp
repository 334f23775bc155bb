// The crossbow. Only its bolt flies. Its special power pushes the enemy back, the further the higher its level.
#include "game/items/kinds/Flight.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

void SpecialPowerUse(const Projectile& crossBow) { crossBow.enemy->PushBack(crossBow.data->level - 1); }

Tween Fly(const Projectile& crossBow) {
  Transform& bolt = crossBow.Child();
  bolt.SetParent(nullptr);
  bolt.SetLocalScale(0.8f);
  return Flight(crossBow, bolt, {.height = 9, .points = 30, .facesPath = true})
      .Join(Tween::Scale(crossBow.Visual(), 0, 0.2f));
}

void Impact(const Projectile& crossBow) {
  crossBow.PlayHitSound();
  crossBow.ShowHit();
  crossBow.effects->PlayTrail(false);  // Or it would draw the bolt's way back to the board.
  Transform& bolt = crossBow.Child();
  bolt.SetParent(crossBow.Visual());
  bolt.SetLocalPosition(Vec3(0));
  bolt.SetLocalScale(1);
  crossBow.Strike(*crossBow.enemy);
  crossBow.Discard();
  if (crossBow.isSpecial) SpecialPowerUse(crossBow);
}

constexpr AttackKind Kind{
    .style = {.targetRotation = {-30, 55, -38}, .hitSound = "Items/CrossBow/Sound/Hit"},
    .pauses = true,
    .aimRotation = Vec3(330, 0, 0),
    .launch = Fly,
    .impact = Impact,
};

}  // namespace

CrossBowItem::CrossBowItem() : AttackItem(Kind) {}

}  // namespace game
