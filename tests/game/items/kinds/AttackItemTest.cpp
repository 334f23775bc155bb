/*
 * Fires each kind of attacking item at enemies on a field and checks who is hit, how hard, when,
 * and what else the power does. StartField places enemies by x and z, Make builds an item from
 * power, chance, special value and level, and Attack uses it, after which the hits gather in a
 * list that begins afresh with each attack. Tests run the clock long enough for flights and
 * lasting powers to end, then compare that list and check that no projectile remains. Chances are
 * set to Never or Always, which takes luck out of the results.
 */
#include "KindTest.h"

namespace game {
namespace {

using enum ItemTypeEnum;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr ItemTypeEnum AttackKinds[] = {Sword,  Axe,      Bow,     CrossBow, Shuriken, Spear,
                                        Dagger, Dynamite, Molotov, Missle,   Baseball, SnowBall};

class AttackItemTest : public KindTest {
 protected:
  // Times count from the impact.
  void ExpectHits(const std::vector<Hit>& expected, float impact) {
    // An ASSERT, because the loop reads both lists by the same index.
    ASSERT_EQ(hits.size(), expected.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(hits[i].enemy, expected[i].enemy);
      EXPECT_EQ(hits[i].damage, expected[i].damage);
      EXPECT_EQ(hits[i].isCritical, expected[i].isCritical);
      EXPECT_NEAR(hits[i].time, impact + expected[i].time, 0.07f);
    }
  }

  // From the latest projectile, while it is still at the board.
  float FlightTime(float speed) {
    const Vec3 offset = enemies[0]->hitTargetTransform->WorldToLocal(Projectiles().back()->visual->Position());
    // The distance leaves out height, and no flight takes less than 1.2 seconds: at speed 30, 60
    // units take 2 seconds, but 24 units take 1.2 and not 0.8.
    return std::max(1.2f, std::hypot(offset.x, offset.z) / speed);
  }
};

TEST_F(AttackItemTest, EachKindHitsWhomItShouldAsHardAndAsSoonAsItShouldAndLeavesNothingBehind) {
  struct Row {
    ItemTypeEnum type;
    float special;
    float popUp;
    float speed;
    std::vector<Hit> plain;
    std::vector<Hit> withPower;
  };
  // Damage is cut to a whole number: 5 times 1.5 is 7.5, which lands as 7.
  const Hit ordinary{0, 7, 0};  // Power 5 at spin power 1.5.
  // Four arrows for three enemies: each gets one in turn, and the last arrow goes to the third
  // enemy again.
  const std::vector<Hit> volley = {ordinary, {1, 7, 0.1f}, {2, 7, 0.2f}, {2, 7, 0.3f}};
  std::vector<Hit> burns;
  for (const float second : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) burns.insert(burns.end(), {{0, 7, second}, {1, 7, second}});
  // Rounding comes at different points. The sword's critical hit is twice the cut 7, so 14, while
  // the spear's second hit doubles the full 7.5 to 15. The axe's special 3 becomes 4.5 and lands
  // as 4 each second.
  const Row rows[] = {
      {Sword, 0, 0.4f, 30, {ordinary}, {{0, 14, 0, true}}},
      {Axe, 3, 0.2f, 30, {ordinary}, {ordinary, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}}},
      {Bow, 4, 0.6f, 30, volley, volley},
      {CrossBow, 0, 0.6f, 30, {ordinary}, {ordinary}},
      {Shuriken, 1, 0.4f, 35, {ordinary}, {ordinary, {1, 3, 0.08f}}},
      {Spear, 2, 0.4f, 30, {ordinary}, {ordinary, {1, 15, 0.45f}}},
      {Dagger, 30, 0.4f, 35, {ordinary}, {ordinary}},
      {Dynamite, 0, 0.2f, 30, {ordinary}, {ordinary, {1, 7, 0}}},
      {Molotov, 0, 0.2f, 40, {}, burns},
      {Missle, 0, 0.6f, 30, {ordinary}, {ordinary, {1, 7, 0}}},
      {Baseball, 2, 0.2f, 30, {ordinary}, {ordinary}},
      {SnowBall, 2, 0.2f, 50, {}, {ordinary}},
  };
  for (const Row& row : rows) {
    for (const int chance : {Never, Always}) {
      SCOPED_TRACE(fmt::format("{} at {}%", NameOf(row.type), chance));
      StartField({{0, 100}, {8, 100}, {-17, 100}});
      const Ref<BaseItem> item = Make(row.type, {5, {chance, row.special}});
      Step();
      const std::size_t objects = GetWorld().ObjectCount();
      Attack(item, 1, 0.15f, 1.5f);
      Run(0.1f);
      // The sum is the delay, the pop-up, the flight and one frame. The flight has to be measured
      // now, 0.1 seconds in, as the throw's delay of 0.15 is not over and the projectile is still
      // at the board.
      const float impact = 0.15f + row.popUp + FlightTime(row.speed) + frameSeconds;
      Run(13);
      ExpectHits(chance == Always ? row.withPower : row.plain, impact);
      EXPECT_THAT(Projectiles(), IsEmpty());
      // Compared with the count taken before the attack, so a leftover effect shows even if it is
      // no projectile.
      EXPECT_EQ(GetWorld().ObjectCount(), objects);
    }
  }
}

TEST_F(AttackItemTest, PowersThatDoNoDamageStunSlowPushAndHeal) {
  for (const int chance : {Never, Always}) {
    const bool on = chance == Always;
    StartField({{0, 60}});
    const auto land = [&](ItemTypeEnum type, float special, int level = 2) {
      Attack(Make(type, {7, {chance, special}}, level));
      // A snowball without its power makes no hit, so this then waits the full 4 seconds. The
      // checks that follow expect no slowing, and the late moment does them no harm.
      RunUntil([&] { return !hits.empty(); }, 4);
    };
    land(Baseball, 1.5f);
    Run(1.4f);
    // The stun is set to 1.5 seconds and is looked at on both sides of its end, at 1.4 and 1.7.
    EXPECT_EQ(enemies[0]->IsStunned(), on);
    Run(0.3f);
    EXPECT_FALSE(enemies[0]->IsStunned());

    land(SnowBall, 2);
    Run(1.9f);
    EXPECT_EQ(enemies[0]->IsSlowed(), on);
    Run(0.3f);
    EXPECT_FALSE(enemies[0]->IsSlowed());

    // At level 1 the crossbow must not push even with its power on; at level 3 it drives the enemy
    // from 60 to beyond 61.
    land(CrossBow, 0, 1);
    Run(1);
    EXPECT_FLOAT_EQ(ZOf(enemies[0]), 60);
    land(CrossBow, 0, 3);
    Run(1);
    EXPECT_EQ(ZOf(enemies[0]) > 61, on);

    wall->TakeDamage(50);
    land(Dagger, 30);
    EXPECT_FLOAT_EQ(WallDamage(), 50);
    Run(1);
    // The dagger gives back 30 percent of its 7 damage, 2.1, so 50 falls to 47.9. It arrives some
    // time after the hit, when the wall is still at 50.
    EXPECT_NEAR(WallDamage(), on ? 47.9f : 50, 0.001f);
  }
}

TEST_F(AttackItemTest, AreasGrowWithTheLevel) {
  const std::pair<ItemTypeEnum, std::array<float, 3>> rows[] = {
      {Dynamite, {9, 12, 17}}, {Missle, {9, 12, 17}}, {Molotov, {9.5f, 12.5f, 17.5f}}, {Spear, {0, 7, 14}}};
  for (const auto& [type, radii] : rows) {
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(fmt::format("{} {}", NameOf(type), level));
      // An enemy's body is a ball of radius 3 that rests on the ground.
      const float radius = radii.at(level - 1);
      // The body's centre is 3 above the ground, and blast and body touch when their centres are
      // radius + 3 apart, which leaves this distance along the ground. For radius 9 it is the root
      // of 144 - 9, about 11.6.
      const float reach = std::sqrt((radius + 3) * (radius + 3) - 9);
      // One enemy stands 0.2 inside the reach and one 0.2 outside, on opposite sides. For radius 0
      // the first would come out at -0.2, so it is put at 1 instead.
      StartField({{0, 60}, {std::max(reach - 0.2f, 1.0f), 60}, {-reach - 0.2f, 60}});
      Attack(Make(type, {5, {Always, 1}}, level));
      Run(4);
      EXPECT_EQ(std::ranges::count(Victims(), 1) > 0, radius > 0);
      EXPECT_EQ(std::ranges::count(Victims(), 2), 0);
    }
  }
}

TEST_F(AttackItemTest, AJackpotThrowsInTurnAtTheChosenEnemyThenAtTheOthersThenAtTheChosenOneAgain) {
  StartField({{0, 60}, {2, 60}, {-2, 60}});
  Attack(Make(Sword, {5, {Never, 0}}), 4);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(RunUntil([&] { return Projectiles().at(i)->visual->GetObject().IsActive(); }, 1));
    // The throws start 0.2 seconds apart: 0.65, 0.85, 1.05 and 1.25.
    EXPECT_NEAR(Elapsed(), 0.65f + 0.2f * static_cast<float>(i), 0.02f);
  }
  Run(4);
  // The two others are equally far from the chosen enemy, so either may come first.
  EXPECT_THAT(Victims(), testing::AnyOf(ElementsAre(0, 1, 2, 0), ElementsAre(0, 2, 1, 0)));

  for (const ItemTypeEnum type : {Dagger, Bow}) {
    Attack(Make(type, {5, {Never, 1}}), 3);
    Run(5);
    // Daggers and arrows keep to the chosen enemy for the whole jackpot.
    EXPECT_THAT(Victims(), ElementsAre(0, 0, 0));
  }
}

TEST_F(AttackItemTest, ANewUseStopsOnlyTheLatestProjectileAndNeverABow) {
  StartField({{0, 100}});
  for (const auto& [type, landed] : {std::pair{Sword, 3U}, {Bow, 4U}}) {
    const Ref<BaseItem> item = Make(type, {5, {Never, 1}});
    Attack(item, 3);
    Run(1.8f);
    Attack(item);
    Run(5);
    // Both kinds send off 3 + 1. The sword's new use takes its latest throw out of the air and
    // leaves 3 hits, while the bow lands all 4.
    EXPECT_EQ(hits.size(), landed);
  }
}

TEST_F(AttackItemTest, ATargetThatDiesInMidFlightStillSetsOffTheExplosion) {
  StartField({{0, 100}, {8, 100}, {-20, 100}});
  Attack(Make(Dynamite, {5, {Always, 0}}));
  Run(0.3f);
  Kill(enemies[0]);
  hits.clear();
  Run(3);
  // The blast still goes off where the dead target was and catches the neighbour 8 away, but not
  // the enemy at 20.
  EXPECT_THAT(Victims(), ElementsAre(1));
}

TEST_F(AttackItemTest, APowerRunsToItsEndWithoutItsItem) {
  for (const auto& [type, count] : {std::pair{Molotov, 5U}, {Axe, 5U}, {Bow, 2U}}) {
    StartField({{0, 60}});
    const Ref<BaseItem> item = Make(type, {5, {Always, 2}});
    Attack(item);
    Run(0.1f);
    // The item goes a tenth of a second into the attack, long before the first hit. What follows
    // must not need it: five burns, the axe's hit and its four ticks, or two arrows.
    item->Destroy();
    Run(12);
    EXPECT_EQ(hits.size(), count) << NameOf(type);
    EXPECT_THAT(Projectiles(), IsEmpty());
  }
}

// The fixture fails the test if anything logs an error.
TEST_F(AttackItemTest, NothingBreaksOrStaysWheneverTheEnemiesTheItemsOrTheSceneGo) {
  enum Loss { Enemies, Items, WholeScene };
  for (const Loss loss : {Enemies, Items, WholeScene}) {
    // These moments run from before the first throws, through the flights, to after the first
    // impacts, so the loss falls into different stages of the attacks.
    for (const float after : {0.1f, 0.9f, 1.5f, 2.5f, 2.8f, 3.1f, 4.0f}) {
      SCOPED_TRACE(fmt::format("loss {} after {} s", static_cast<int>(loss), after));
      StartField({{0, 60}, {8, 60}, {-20, 100}});
      std::vector<Ref<BaseItem>> items;
      for (const ItemTypeEnum type : AttackKinds) Attack(items.emplace_back(Make(type, {1, {Always, 3}})), 3);
      Run(after);
      for (const Enemy& enemy : enemies) {
        if (loss == Enemies) enemy->GetObject().Destroy();
      }
      for (const Ref<BaseItem>& item : items) {
        if (loss == Items) item->Destroy();
      }
      // Loading the active scene again removes items, enemies and projectiles together, in the
      // middle of their attacks.
      if (loss == WholeScene) GetWorld().LoadScene(GetWorld().ActiveScene().index);
      Run(14);
      EXPECT_THAT(Projectiles(), IsEmpty());
      // Trails are looked for separately, as one that has come loose from its projectile would not
      // show in the check above.
      EXPECT_THAT(GetWorld().FindAll<TrailRenderer>(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace game
