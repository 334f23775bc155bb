// The dynamite. Its special power is an explosion.
#include "game/items/kinds/Explosion.h"
#include "game/items/kinds/Flight.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

Tween Fly(const Projectile& dynamite) { return Flight(dynamite, {.height = 6}).Spin({0, -540, 0}).LevelOut(); }

constexpr AttackKind Kind{
    .style = {.targetRotation = {136, 57, 226}, .hitSound = "Items/Dynamite/Sound/Hit"},
    .launch = Fly,
    .impact = ExplosiveImpact,
};

}  // namespace

DynamiteItem::DynamiteItem() : AttackItem(Kind) {}

}  // namespace game
