// Makes items: the behaviour class of each kind, and a whole item from the board's template.
#pragma once

#include "game/items/BaseItem.h"

namespace game::ItemTypeExtensions {

// The item is not yet initialised. Throws std::out_of_range for a value that is no kind.
BaseItem& AddComponentByType(GameObject& go, ItemTypeEnum type);

// Ready for use. `levelIndex` is 0 for level 1.
BaseItem& CreateItem(const Template<RectTransform>& itemTemplate, Transform& parent, const ItemScriptableData& data,
                     int levelIndex);

}  // namespace game::ItemTypeExtensions
