/*
 * Checks how the stage picks a target under each rule while a ledger keeps account of damage
 * already on its way. Enemies are put into the stage's list by hand, so their depth, range and
 * health are exact and their index names them. Charging an enemy for its whole health makes a rule
 * pass over it, which lets a test read off the full order of preference.
 */
#include <set>

#include "support/BattleTest.h"

namespace game {
namespace {

using Finder = Ref<BaseEnemyController> (StageUtility::*)(const EnemyHealthLedger&) const;
using S = StageUtility;

class StageUtilityTest : public BattleTest {
 protected:
  void SetUp() override {
    StartBattlefield();
    //  z, range, total health, present health
    Add(60, 0, 50, 50);
    Add(20, 0, 90, 10);
    Add(80, 40, 30, 30);
    Add(40, 40, 90, 70);
    Add(20, 0, 30, 10);
    // Nearest, highest in total and lowest in present health, this one would win several rules if
    // inactive enemies were considered.
    Add(12, 40, 999, 1).GetObject().SetActive(false);
  }

  // Skips the wave schedule. Health is written after Initialize so that it can differ from the
  // total in the kind.
  BaseEnemyController& Add(float z, float range, int total, int health) {
    EnemyData kind = Kind("basic", total);
    kind.attackRange = range;
    BaseEnemyController& enemy = kind.enemyPrefab->Instantiate();
    enemy.Initialize(kind, wall->moveTarget);
    enemy.activeData.health = health;
    enemy.GetTransform().SetPosition({0, 0, z});
    enemy.GetObject().SetActive(true);
    return *stage->enemies.emplace_back(enemy);
  }

  // Turns the choice into its index. No match gives the size of the list, 6 here, which no
  // expectation contains.
  long Find(Finder finder, const EnemyHealthLedger& ledger) {
    return std::ranges::find(stage->enemies, ((*stage).*finder)(ledger)) - stage->enemies.begin();
  }

  std::set<long> FindOften(Finder finder, const EnemyHealthLedger& ledger) {
    std::set<long> found;
    // With five equal candidates, the chance that 100 draws miss one is about one in a billion.
    for (int i = 0; i < 100; ++i) found.insert(Find(finder, ledger));
    return found;
  }
};

TEST_F(StageUtilityTest, EachRuleWorksThroughTheFieldAsItsChoicesAreExpectedDead) {
  // Ties go to the enemy listed first, as with 1 and 4, both at depth 20. The ranged rule takes 3,
  // whose range of 40 covers its depth of 40, then goes by list order. Enemy 2 has the same range
  // but stands at 80.
  const std::pair<Finder, std::vector<long>> rules[] = {
      {&S::FindNearestEnemy, {1, 4, 3, 0, 2}},
      {&S::FindRangedEnemy, {3, 0, 1, 2, 4}},
      {&S::FindTotalHealthHighestEnemy, {1, 3, 0, 2, 4}},
      {&S::FindTotalHealthLowestEnemy, {2, 4, 0, 1, 3}},
      {&S::FindCurrentHealthHighestEnemy, {3, 0, 2, 1, 4}},
      {&S::FindCurrentHealthLowestEnemy, {1, 4, 2, 0, 3}},
  };
  for (const auto& [finder, order] : rules) {
    SCOPED_TRACE(testing::PrintToString(order));
    EnemyHealthLedger ledger;
    for (const long index : order) {
      ASSERT_EQ(Find(finder, ledger), index);
      BaseEnemyController& chosen = *stage->enemies[index];
      // With one point of health left uncharged the enemy is still the choice. The last point
      // makes the rule move on.
      ledger.Charge(chosen, chosen.activeData.health - 1);
      ASSERT_EQ(Find(finder, ledger), index);
      ledger.Charge(chosen, 1);
    }
    EXPECT_THAT(FindOften(finder, ledger), testing::ElementsAre(0, 1, 2, 3, 4));
  }
}

TEST_F(StageUtilityTest, TheRandomRuleDrawsAmongCandidatesThenFromTheLedgerThenNothing) {
  EnemyHealthLedger ledger;
  ledger.Charge(*stage->enemies[2], 30);
  EXPECT_THAT(FindOften(&S::FindRandomEnemy, ledger), testing::ElementsAre(0, 1, 3, 4));
  for (const Enemy& enemy : stage->enemies) enemy->GetObject().SetActive(false);
  // With no active enemy left, the rule falls back on the one that the ledger has charged.
  EXPECT_EQ(Find(&S::FindRandomEnemy, ledger), 2);
  EXPECT_FALSE(stage->FindRandomEnemy({}));
  EXPECT_FALSE(stage->FindNearestEnemy({}));
}

}  // namespace
}  // namespace game
