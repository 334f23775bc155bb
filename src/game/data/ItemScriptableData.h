// The definitions of the item kinds and their catalogue. They never change during play.
#pragma once

#include <string>
#include <vector>

#include "game/core/Prelude.h"
#include "game/data/ItemEnums.h"

namespace game {

class ItemVisualEffects;

inline constexpr int MaxItemLevel = 3;

struct SpecialPower {
  int chance = 0;   // Percent.
  float power = 0;  // Its meaning depends on the kind.
};

struct SlotItemStats {
  int power = 0;  // Damage, shield, percent healed or coins.
  SpecialPower specialPower;
};

struct ItemVisuals {
  const Sprite* icon = nullptr;
  const Template<ItemVisualEffects>* effect = nullptr;  // One copy is made for each projectile.
};

struct ItemLevelData {
  ItemTypeEnum type = ItemTypeEnum::Sword;
  int level = 1;  // Counted from 1.
  int maxLevel = MaxItemLevel;
  ItemRarityEnum rarity = ItemRarityEnum::Common;
  TargetTypeEnum targetType = TargetTypeEnum::Self;
  SlotItemStats stats;
  ItemVisuals visuals;
  std::string description;
};

struct ItemScriptableData {
  std::string itemName;
  ItemTypeEnum type = ItemTypeEnum::Sword;
  ItemRarityEnum rarity = ItemRarityEnum::Common;
  TargetTypeEnum targetType = TargetTypeEnum::Self;
  std::vector<ItemLevelData> itemData;  // Entry i is level i + 1.

  // Numbers the levels and gives each the definition's type, rarity and target type.
  void Validate();
};

struct ItemsScriptable {
  static constexpr std::string_view Path = "Items/ItemsData";

  std::vector<ItemScriptableData> items;

  // The first definition of that kind, or null.
  const ItemScriptableData* Find(ItemTypeEnum type) const;
};

}  // namespace game
