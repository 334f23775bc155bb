/*
 * Checks how the machine turns one spin result into uses of items: which items act, on which
 * target, in what order and after what delay. Paid wraps a SpyItem and a jackpot count into a
 * pair, and AddEnemy puts a live enemy on the stage. OnSpinButtonResult then calls one of the Use
 * overrides, which write a line of text into the fixture's list, so a test compares plain strings
 * in order.
 */
#include "support/LevelTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// Notes how it is used, and does nothing else.
struct SpyItem : BaseItem {
  ItemLevelData data;
  // Paid points this at the fixture's list. Note follows it without a check, so it has to be set
  // before the item is used.
  std::vector<std::string>* uses = nullptr;

  void Note(std::string_view target, float delay, int count) {
    uses->push_back(fmt::format("{} {} x{} after {:.2f}", GetObject().name, target, count, delay));
  }
  void Use(PlayerController& /*wall*/, float delay, float /*power*/, int count) override { Note("wall", delay, count); }
  void Use(GamePlayEconomyController& /*coins*/, float delay, float /*power*/, int count) override {
    Note("coins", delay, count);
  }
  void Use(PlayerController& /*wall*/, BaseEnemyController& enemy, float delay, float /*power*/, int count) override {
    Note(enemy.GetObject().name, delay, count);
  }
};

class SpinDispatchTest : public LevelTest {
 protected:
  PaidItem Paid(std::string name, TargetTypeEnum rule, int power, int jackpotCount = 1) {
    auto& item = GameObject::Create(std::move(name), _holder).AddComponent<SpyItem>();
    item.data.targetType = rule;
    item.data.stats.power = power;
    // The item reads its rule and power from its own data member, so each spy can have different
    // ones and the pointer lasts as long as the item.
    item.activeData = &item.data;
    item.uses = &uses;
    return {item, jackpotCount};
  }

  void AddEnemy(std::string name, int health, float z) {
    const auto& prefab = Load<Template<BaseEnemyController>>("basic");
    BaseEnemyController& enemy = prefab.Instantiate();
    enemy.GetObject().name = std::move(name);
    enemy.GetTransform().SetPosition({0, 0, z});
    enemy.Initialize({.health = health, .enemyPrefab = &prefab}, Wall().moveTarget);
    enemy.GetObject().SetActive(true);
    enemy.Activate();
    Stage().enemies.emplace_back(enemy);
  }

  void SetUp() override {
    Start();
    _holder = Machine().GetTransform();
  }

  std::vector<std::string> uses;

 private:
  Ref<Transform> _holder;
};

using TargetTypeEnum::Closest, TargetTypeEnum::Economy, TargetTypeEnum::Self, TargetTypeEnum::TotalHealthHighest;

TEST_F(SpinDispatchTest, WallAndCoinItemsActOnceAndAttacksNeedAnEnemy) {
  Machine().OnSpinButtonResult({Paid("sword", Closest, 5), Paid("glove", Self, 5, 3), Paid("purse", Economy, 5, 4)}, 1);
  // The counts 3 and 4 both come out as x1, and the sword leaves no line because there is no enemy
  // for it.
  EXPECT_THAT(uses, ElementsAre("glove wall x1 after 0.00", "purse coins x1 after 0.00"));
}

TEST_F(SpinDispatchTest, AttacksPassOverTheDoomedAndStartGroupedByTarget) {
  AddEnemy("big", 100, 80);
  AddEnemy("near", 20, 30);
  Machine().OnSpinButtonResult(
      {Paid("a", Closest, 10, 3), Paid("b", TotalHealthHighest, 10), Paid("c", Closest, 10), Paid("d", Closest, 10)},
      1);
  // With 20 health, near is spoken for once a and c have counted 10 each, a's jackpot of 3
  // notwithstanding, so d goes to big. Uses on near come first, which moves c ahead of b, and the
  // starts lie 0.05 apart.
  EXPECT_THAT(
      uses, ElementsAre("a near x3 after 0.00", "c near x1 after 0.05", "b big x1 after 0.10", "d big x1 after 0.15"));
}

}  // namespace
}  // namespace game
