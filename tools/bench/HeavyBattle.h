// The hardest battle that the game scene can be asked to show: a full machine of one weapon, so that every spin pays
// two five-item jackpots, against a crowd that neither dies out nor fells the wall. Or the same crowd against the
// machine that a good player has built by the last wave of a late level.
#pragma once

#include "game/data/GamePlaySaveData.h"
#include "playtest/GameView.h"

namespace bench {

class HeavyBattle {
 public:
  static constexpr int UsualEnemyCount = 60;

  // Starts the app. No frame of the game scene has run yet.
  explicit HeavyBattle(int enemyCount = UsualEnemyCount, game::ItemTypeEnum weapon = game::ItemTypeEnum::Dynamite);
  HeavyBattle(int enemyCount, const game::GamePlaySaveData& machine);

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

// The machine, with its upgrades, as the skilled player takes it into the last wave of that level. Plays the level to
// find it, which takes a second or so.
game::GamePlaySaveData LateMachine(int level);

}  // namespace bench
