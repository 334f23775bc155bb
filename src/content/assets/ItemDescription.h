// Writes an item level's own numbers into its description, so that tuning cannot make the text lie.
#pragma once

#include <string>

#include "content/assets/DataNode.h"
#include "game/data/ItemScriptableData.h"

namespace content {

// The placeholders are listed in assets/data/items.json. Throws DataError for one that the kind does not have.
std::string DescribeItem(const DataNode& pattern, const game::ItemLevelData& level);

}  // namespace content
