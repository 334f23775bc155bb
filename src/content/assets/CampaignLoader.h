// Reads the enemies and the levels, and refuses those on which the game could not run. The files describe their form.
#pragma once

#include <filesystem>
#include <vector>

#include "content/assets/DataNode.h"
#include "game/data/LevelData.h"

namespace content {

// `resources` must already hold the enemy templates. All three throw DataError.
std::vector<game::EnemyScriptable> ReadEnemies(const DataNode& file, const engine::Resources& resources);
// One for each of ChapterNames. `resources` must already hold the enemies.
std::vector<game::LevelDataScriptable> ReadChapters(const DataNode& file, const engine::Resources& resources);
// Adds each enemy and each chapter under its name.
void LoadCampaign(const std::filesystem::path& assets, engine::Resources& resources);

}  // namespace content
