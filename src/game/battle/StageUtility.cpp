/*
 * Picks one enemy from the field for an item to target. The finders that rank enemies give
 * FindBest a starting limit, a comparison and a measure, and it walks the list in order;
 * FindRandomEnemy gathers the candidates and draws from them. Both filter through IsCandidate and
 * go to FallBack when no enemy qualifies.
 */
#include "game/battle/StageUtility.h"

#include <functional>
#include <limits>
#include <utility>

namespace game {
namespace {

using Enemy = Ref<BaseEnemyController>;

constexpr float Infinity = std::numeric_limits<float>::infinity();

bool IsCandidate(const Enemy& enemy, const EnemyHealthLedger& ledger) {
  return enemy && enemy->GetObject().IsActive() && !ledger.ExpectsDead(enemy);
}

// The list must not be empty, since the index is drawn below its size; both callers test for that
// first.
template <class T>
const T& PickRandom(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(World::Current().SharedRandom().Next(0, static_cast<int>(list.size())))];
}

// Entries are not filtered here, so the result may be inactive or already expected dead.
Enemy FallBack(const EnemyHealthLedger& ledger) {
  return ledger.Entries().empty() ? Enemy() : PickRandom(ledger.Entries()).enemy;
}

// The first candidate whose measure beats `limit` and every other's.
template <class Value, class Beats, class Measure>
Enemy FindBest(const std::vector<Enemy>& enemies, const EnemyHealthLedger& ledger, Value limit, Beats beats,
               Measure measure) {
  Enemy best;
  for (const Enemy& enemy : enemies) {
    if (!IsCandidate(enemy, ledger)) continue;
    const Value value = std::invoke(measure, *enemy);
    // The comparison is strict and the limit moves with each winner, so a later enemy with an
    // equal value does not replace the first. A value equal to the starting limit does not win
    // either.
    if (!beats(value, limit)) continue;
    best = enemy;
    limit = value;
  }
  return best ? best : FallBack(ledger);
}

int CurrentHealth(const BaseEnemyController& enemy) { return enemy.activeData.health; }

}  // namespace

Enemy StageUtility::FindRandomEnemy(const EnemyHealthLedger& enemyHealthList) const {
  std::vector<Enemy> candidates;
  for (const Enemy& enemy : enemies) {
    if (IsCandidate(enemy, enemyHealthList)) candidates.push_back(enemy);
  }
  return candidates.empty() ? FallBack(enemyHealthList) : PickRandom(candidates);
}

Enemy StageUtility::FindNearestEnemy(const EnemyHealthLedger& enemyHealthList) const {
  return FindBest(enemies, enemyHealthList, Infinity, std::less(),
                  [this](const BaseEnemyController& enemy) { return DistanceTo(enemy); });
}

Enemy StageUtility::FindRangedEnemy(const EnemyHealthLedger& enemyHealthList) const {
  bool first = true;
  // The first candidate is measured by its true distance even with an attack range of 0; later
  // ones with range 0 measure Infinity and cannot win. With a first candidate at 4, a range-0
  // enemy at 2 and a ranged one at 3, the ranged one wins; were it at 5, the first would stay.
  // This relies on one measurement per candidate, in list order.
  return FindBest(enemies, enemyHealthList, Infinity, std::less(), [&](const BaseEnemyController& enemy) {
    return std::exchange(first, false) || enemy.activeData.attackRange != 0 ? DistanceTo(enemy) : Infinity;
  });
}

Enemy StageUtility::FindTotalHealthHighestEnemy(const EnemyHealthLedger& enemyHealthList) const {
  return FindBest(enemies, enemyHealthList, 0, std::greater(), &BaseEnemyController::GetTotalHealth);
}

Enemy StageUtility::FindTotalHealthLowestEnemy(const EnemyHealthLedger& enemyHealthList) const {
  return FindBest(enemies, enemyHealthList, std::numeric_limits<int>::max(), std::less(),
                  &BaseEnemyController::GetTotalHealth);
}

Enemy StageUtility::FindCurrentHealthHighestEnemy(const EnemyHealthLedger& enemyHealthList) const {
  // An enemy must have more than 0 health to be chosen.
  return FindBest(enemies, enemyHealthList, 0, std::greater(), CurrentHealth);
}

Enemy StageUtility::FindCurrentHealthLowestEnemy(const EnemyHealthLedger& enemyHealthList) const {
  return FindBest(enemies, enemyHealthList, 9'999'999, std::less(), CurrentHealth);
}

float StageUtility::DistanceTo(const BaseEnemyController& enemy) const {
  return glm::distance(player->GetTransform().Position(), enemy.GetTransform().Position());
}

}  // namespace game
