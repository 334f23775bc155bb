// The body armour.
#include "game/items/kinds/ItemKinds.h"

namespace game {

// Has no logic of its own: this row hands WallItem the style, gauge and speed.
BodyArmorItem::BodyArmorItem()
    : WallItem({
          .style = {.targetRotation = {315, 0, 0}, .hitSound = "Items/BodyArmor/Sound/Hit"},
          .gauge = Gauge::Armor,
          .speed = 120,
      }) {}

}  // namespace game
