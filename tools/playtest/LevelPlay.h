// One attempt at a level, from its start to its end panel, and what was measured on the way.
#pragma once

#include "game/items/kinds/ProjectileTally.h"
#include "playtest/players/Player.h"

namespace playtest {

struct LevelResult {
  bool won = false;
  int waves = 0;       // Cleared.
  int spins = 0;       // That paid out.
  int jackpots = 0;    // Spins with at least one.
  double seconds = 0;  // Of game time.
  float wallHealth = 0;
  std::vector<float> wallByWave;  // Its health at the end of each wave played, a lost one included.
  ProjectileTally projectiles;
};

// Starts the rig on that level, with the tutorial finished. Logs an error if the level never ends.
LevelResult PlayLevel(Rig& rig, Player& player, int level);

// In both chapters.
int LevelCount(const Resources& resources);

}  // namespace playtest
