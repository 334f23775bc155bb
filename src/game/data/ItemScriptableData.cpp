/*
 * Copies a definition's common fields into each of its level entries, so that an entry can be read
 * alone, and finds definitions by linear search.
 */
#include "game/data/ItemScriptableData.h"

#include <algorithm>

namespace game {

void ItemScriptableData::Validate() {
  int level = 0;
  for (ItemLevelData& entry : itemData) {
    entry.type = type;
    entry.level = ++level;
    entry.maxLevel = MaxItemLevel;
    entry.rarity = rarity;
    entry.targetType = targetType;
  }
}

const ItemScriptableData* ItemsScriptable::Find(ItemTypeEnum type) const {
  const auto found = std::ranges::find(items, type, &ItemScriptableData::type);
  // Points into `items`, so it holds only as long as that vector does not reallocate.
  return found != items.end() ? &*found : nullptr;
}

}  // namespace game
