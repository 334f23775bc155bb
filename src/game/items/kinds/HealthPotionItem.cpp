// The health potion.
#include "game/items/kinds/ItemKinds.h"

namespace game {

// The health gauge selects both the pivot it flies to and AddHealPercentage on arrival.
HealthPotionItem::HealthPotionItem()
    : WallItem({
          .style = {.targetRotation = {340, 50, 340}, .hitSound = "Items/HealthPotion/Sound/Hit"},
          .gauge = Gauge::Health,
          .speed = 100,
      }) {}

}  // namespace game
