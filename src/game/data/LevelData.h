// The campaign: chapters of levels of waves. Loaded from assets/data/levels.json.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/data/EnemyData.h"

namespace game {

enum class StageType { NormalWave, BossWave };

struct StageEnemyData {
  const EnemyScriptable* enemyScriptable = nullptr;
  int count = 0;
};

// One wave, of at least one enemy. A boss wave's boss is its last entry.
struct StageData {
  StageType stageType = StageType::NormalWave;
  int coinReward = 0;  // Paid when it is cleared, unless it ends the level.
  std::vector<StageEnemyData> enemies;
};

struct LevelData {
  std::vector<StageData> level;  // At least one wave.
};

// One chapter.
struct LevelDataScriptable {
  std::vector<LevelData> levels;
};

// The chapters' resource names, in play order.
inline constexpr std::array<std::string_view, 2> ChapterNames{"dark", "ice"};

}  // namespace game
