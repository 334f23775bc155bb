// Who comes in a wave, when and in which lane, and what a splitter leaves behind.
#pragma once

#include <chrono>
#include <vector>

#include "game/data/LevelData.h"

namespace game {

// One element for each enemy, shuffled; a boss wave's last entry comes last.
std::vector<const EnemyScriptable*> ListWaveEnemies(const StageData& wave);

// When each of `count` enemies is placed, counted from the wave's start. They come faster once the machine has been
// upgraded twice, and in a bunch for the skill lesson.
std::vector<std::chrono::milliseconds> DrawSpawnTimes(int count, int slotUpgrades, bool isSkillLesson, Random& random);

// From -radius to radius, and at least 5 from `lastLane` where there is room, unless that is 0.
int DrawLane(int lastLane, int radius, Random& random);

// The definition of the two enemies into which `parent` splits.
EnemyData SplitCopyOf(const EnemyData& parent);

}  // namespace game
