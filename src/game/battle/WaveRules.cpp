/*
 * Holds the rules for composing and timing a wave, all free functions that keep no state between
 * calls.
 */
#include "game/battle/WaveRules.h"

#include <algorithm>

#include "game/core/ListExtensions.h"

namespace game {

std::vector<const EnemyScriptable*> ListWaveEnemies(const StageData& wave) {
  std::vector<const EnemyScriptable*> list;
  const auto append = [&](const StageEnemyData& entry) {
    list.insert(list.end(), static_cast<std::size_t>(entry.count), entry.enemyScriptable);
  };
  const bool hasBoss = wave.stageType == StageType::BossWave;
  // A boss wave must have at least one entry, because its last one is held back from the shuffle.
  std::for_each(wave.enemies.begin(), wave.enemies.end() - (hasBoss ? 1 : 0), append);
  ListExtensions::Shuffle(list);
  if (hasBoss) append(wave.enemies.back());
  return list;
}

std::vector<std::chrono::milliseconds> DrawSpawnTimes(int count, int slotUpgrades, bool isSkillLesson, Random& random) {
  std::vector<std::chrono::milliseconds> times;
  int sum = 0;
  for (int i = 0; i < count; ++i) {
    const int gap = slotUpgrades < 2 ? random.Next(1000, 1750) : random.Next(750, 1300);
    sum += isSkillLesson ? 200 : gap;
    // Gaps of 1200 and 1400 give times 0 and 2600, as the first gap still counts in the sum.
    times.emplace_back(i == 0 ? 0 : sum);  // So the first gap is a double one.
  }
  return times;
}

int DrawLane(int lastLane, int radius, Random& random) {
  constexpr int Spacing = 5;
  const int lane = random.Next(-radius, radius);
  if (lastLane == 0) return lane;
  // With last lane 3, radius 10 and a first draw of 1, the second draw runs from -10 to -2.
  if (lane < lastLane) return random.Next(-radius, std::max(lastLane - Spacing, -radius));
  return random.Next(std::min(lastLane + Spacing, radius), radius);
}

EnemyData SplitCopyOf(const EnemyData& parent) {
  EnemyData copy = parent;
  // Keeps the copies from splitting again when they die.
  copy.canSplitOnDeath = false;
  copy.hasShield = false;
  copy.speed *= 1.5f;
  copy.health /= 3;
  copy.damage /= 3;
  return copy;
}

}  // namespace game
