/*
 * Drives two skills and a revive through the stage, then reads the outcome off the enemies after a
 * set amount of simulated time. Effects land and wear off with time, so the checks sit just before
 * and just after the expected moment. The first test needs no scene, because the thrown path is
 * plain arithmetic.
 */
#include "game/battle/PushBackController.h"
#include "game/core/ParabolicPath.h"
#include "game/services/ISoundService.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using SkillTest = BattleTest;

// Four segments give five points. Halfway, the straight line is at (0, 2, 4) and gets the full
// bulge of 10 up and -2 sideways, hence (-2, 12, 4). At a quarter the bulge is 75 percent, so (0,
// 1, 6) becomes (-1.5, 8.5, 6).
TEST(ParabolicPathTest, BulgesMostAtItsMiddle) {
  EXPECT_THAT(
      CreateParabolicPath({0, 0, 8}, {0, 4, 0}, 10, -2, 4),
      testing::ElementsAre(Vec3(0, 0, 8), Vec3(-1.5f, 8.5f, 6), Vec3(-2, 12, 4), Vec3(-1.5f, 10.5f, 2), Vec3(0, 4, 0)));
}

TEST_F(SkillTest, TheSnowballSlowsEveryoneForFiveSecondsFromItsLanding) {
  const auto enemies = Send({Kind("basic", 30), Kind("tank", 31)});
  const auto slowed = [&] { return std::ranges::count_if(enemies, [](const Enemy& e) { return e->IsSlowed(); }); };
  stage->SlowDownAllEnemies(*icon);
  // The landing must fall between 1.15 and 1.25 seconds after the throw, and the slowness must end
  // between 6.15 and 6.25, five seconds later.
  Run(1.15f);
  EXPECT_EQ(slowed(), 0);
  Run(0.1f);
  EXPECT_EQ(slowed(), 2);
  Run(4.9f);
  EXPECT_EQ(slowed(), 2);
  Run(0.1f);
  EXPECT_EQ(slowed(), 0);

  // The second snowball lands in silence, so the count stays at the one sound of the first.
  Resolve<ISoundService>()->SetSoundEnabled(false);
  stage->SlowDownAllEnemies(*icon);
  Run(2);
  EXPECT_EQ(TimesPlayed("Sounds/Skills/SnowHit"), 1);
}

TEST_F(SkillTest, EachWindPushesEachEnemyOnceEvenInLongFrames) {
  const auto enemies = Send({Kind("basic", 30), Kind("basic", 31), Kind("basic", 32)});
  Place(enemies[0], -25, StopZ() + 1);
  Place(enemies[1], 25, 45);
  // A full push from 100 would end at 128.6, so this enemy stops at the far limit instead.
  Place(enemies[2], 0, 100);
  stage->PushBackAllEnemies(*icon);
  Run(2.5f);
  EXPECT_NEAR(ZOf(enemies[0]), StopZ() + 1 + 28.6f, 0.5f);
  EXPECT_NEAR(ZOf(enemies[1]), 45 + 28.6f, 0.5f);
  EXPECT_EQ(ZOf(enemies[2]), BaseEnemyController::FarthestZ);
  EXPECT_FALSE(GetWorld().Find<PushBackController>());

  // Long frames make the wind cover more ground per step, which must neither skip an enemy nor
  // push it twice in one wind.
  frameSeconds = 0.1f;
  stage->PushBackAllEnemies(*icon);
  Run(2.5f);
  EXPECT_NEAR(ZOf(enemies[1]), 45 + 2 * 28.6f, 4);
}

TEST_F(SkillTest, AReviveRaisesTheWallAndSetsEveryEnemyGoingAgain) {
  EnemyData archer = Kind("ranged", 32, 20);
  archer.attackRange = 40;
  const auto enemies = Send({Kind("basic", 30, 20), Kind("tank", 31, 20), archer});
  ASSERT_TRUE(RunUntil([&] { return falls > 0; }, 30));
  std::vector<int> attacks(enemies.size());
  // The subscriptions start after the fall, so earlier blows are not counted. With the wall down,
  // only the archer, with its range of 40, goes on attacking.
  for (std::size_t i = 0; i < enemies.size(); ++i) enemies[i]->OnEnemyAttack.Subscribe(stage, [&, i] { ++attacks[i]; });
  Run(4);
  EXPECT_THAT(attacks, testing::ElementsAre(0, 0, testing::Gt(0)));

  attacks.assign(enemies.size(), 0);
  wall->OnReviveSuccess();
  stage->OnReviveRwSuccess(*icon);
  Run(0.9f);
  EXPECT_GT(ZOf(enemies[0]), StopZ() + 20);
  Run(4);
  EXPECT_THAT(attacks, testing::Each(testing::Gt(0)));
  EXPECT_GT(WallDamage(), 30);
  EXPECT_EQ(falls, 1);
}

}  // namespace
}  // namespace game
