// The health that each enemy chosen in a spin is expected to have left, in the order in which they were first chosen.
#pragma once

#include <algorithm>
#include <vector>

#include "game/battle/BaseEnemyController.h"

namespace game {

class EnemyHealthLedger {
 public:
  struct Entry {
    Ref<BaseEnemyController> enemy;
    int health;
  };

  // An enemy that is not yet listed starts from its present health.
  void Charge(BaseEnemyController& enemy, int damage) {
    const auto entry = std::ranges::find(_entries, Ref(enemy), &Entry::enemy);
    if (entry == _entries.end()) {
      _entries.push_back({enemy, enemy.activeData.health - damage});
    } else {
      entry->health -= damage;
    }
  }

  bool ExpectsDead(Ref<BaseEnemyController> enemy) const {
    const auto entry = std::ranges::find(_entries, enemy, &Entry::enemy);
    return entry != _entries.end() && entry->health <= 0;
  }

  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace game
