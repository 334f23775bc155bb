// Reads the item catalogue, and refuses one on which the game could not run.
#pragma once

#include <filesystem>

#include "content/assets/DataNode.h"
#include "game/data/ItemScriptableData.h"

namespace content {

// `resources` must already hold the items' icons and projectile templates. Both throw DataError.
game::ItemsScriptable ReadItems(const DataNode& file, const engine::Resources& resources);
void LoadItems(const std::filesystem::path& assets, engine::Resources& resources);

}  // namespace content
