// The glove.
#include "game/items/kinds/ItemKinds.h"

namespace game {

// Raises the armor gauge: on arrival its power, without the fraction, goes to AddShield.
GloveItem::GloveItem()
    : WallItem({
          .style = {.targetRotation = {328, 308, 33.6f}, .hitSound = "Items/Glove/Sound/Hit"},
          .gauge = Gauge::Armor,
          .speed = 100,
      }) {}

}  // namespace game
