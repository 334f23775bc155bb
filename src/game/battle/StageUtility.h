// The enemies on the field, and the seven rules by which an item chooses one of them.
#pragma once

#include <vector>

#include "game/battle/EnemyHealthLedger.h"
#include "game/battle/PlayerController.h"

namespace game {

// A finder considers the enemies that have appeared and that the ledger does not expect dead; among equals, the first
// listed wins. With no such enemy it returns a random one of the ledger, or none if that is empty.
class StageUtility : public Component {
 public:
  // In the order in which they were placed. One that dies leaves at once, so copy the list before dealing damage.
  std::vector<Ref<BaseEnemyController>> enemies;
  Ref<PlayerController> player;  // Distances are measured from it.

  Ref<BaseEnemyController> FindRandomEnemy(const EnemyHealthLedger& enemyHealthList) const;
  Ref<BaseEnemyController> FindNearestEnemy(const EnemyHealthLedger& enemyHealthList) const;
  // The first candidate, unless one that attacks from a distance is nearer.
  Ref<BaseEnemyController> FindRangedEnemy(const EnemyHealthLedger& enemyHealthList) const;
  Ref<BaseEnemyController> FindTotalHealthHighestEnemy(const EnemyHealthLedger& enemyHealthList) const;
  Ref<BaseEnemyController> FindTotalHealthLowestEnemy(const EnemyHealthLedger& enemyHealthList) const;
  // These two compare real health, not the ledger's.
  Ref<BaseEnemyController> FindCurrentHealthHighestEnemy(const EnemyHealthLedger& enemyHealthList) const;
  Ref<BaseEnemyController> FindCurrentHealthLowestEnemy(const EnemyHealthLedger& enemyHealthList) const;

 private:
  float DistanceTo(const BaseEnemyController& enemy) const;
};

}  // namespace game
