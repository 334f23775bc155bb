// The shield. It sounds like the glove.
#include "game/items/kinds/ItemKinds.h"

namespace game {

ShieldItem::ShieldItem()
    : WallItem({
          .style = {.targetRotation = {315, 0, 0}, .hitSound = "Items/Glove/Sound/Hit"},
          .gauge = Gauge::Armor,
          .speed = 100,
      }) {}

}  // namespace game
