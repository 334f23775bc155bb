// The hardest battle that the game scene can be asked to show: a full machine of one weapon, so that every spin pays
// two five-item jackpots, against a crowd that neither dies out nor fells the wall.
#pragma once

#include "playtest/GameView.h"

namespace bench {

class HeavyBattle {
 public:
  static constexpr int UsualEnemyCount = 60;

  // Starts the app. No frame of the game scene has run yet.
  explicit HeavyBattle(int enemyCount = UsualEnemyCount, game::ItemTypeEnum weapon = game::ItemTypeEnum::Dynamite);

  playtest::Rig& GetRig() { return _rig; }

  // Presses Play and switches auto-spin on.
  void Begin();
  // Returns when the last enemy has taken its place.
  void AwaitCrowd();
  // One frame. The rig's record of sounds and haptics is kept empty.
  void Step();

 private:
  std::vector<game::EnemyScriptable> _enemies;
  game::LevelDataScriptable _chapter;
  playtest::Rig _rig;
};

}  // namespace bench
