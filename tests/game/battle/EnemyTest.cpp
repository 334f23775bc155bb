/*
 * Sends enemies at a wall and checks how they walk, strike, shoot, blast, suffer effects and die.
 * A test describes a kind, sends it into the stage, lets the world run and reads the wall's
 * damage, the enemy's data or the count of waves cleared. Enemies walk towards smaller z and stop
 * at StopZ, or short of it by their range. Timings are checked from both sides, just before and
 * just after an event is due, so small changes to durations will show.
 */
#include "support/BattleTest.h"

namespace game {
namespace {

class EnemyTest : public BattleTest {
 protected:
  // Its damage of 32 is what the wall takes. The blast that its death deals to neighbours is a
  // separate amount, 10 in the tests below.
  static EnemyData Bomber(int health, float speed = 0) {
    EnemyData kind = Kind("bomber", health, speed);
    kind.diesOnAttack = true;
    kind.damage = 32;
    return kind;
  }

  // Advances the world, so it changes the scene as well as measuring it. The result is negative
  // when the enemy was pushed away from the wall.
  float DistanceWalked(const Enemy& enemy, float seconds) {
    const float from = ZOf(enemy);
    Run(seconds);
    return from - ZOf(enemy);
  }
};

TEST_F(EnemyTest, HurriesWhileFarFromTheWall) {
  const Enemy enemy = SendOne(Kind("basic", 30, 2));
  // The base speed of 2 is doubled at 90 units, raised by a quarter at 35 and plain at 20. A tenth
  // of a second is too short to leave the band being measured.
  for (const auto& [distance, speed] : {std::pair{90.0f, 4.0f}, {35.0f, 2.5f}, {20.0f, 2.0f}}) {
    Place(enemy, 3, StopZ() + distance);
    EXPECT_NEAR(DistanceWalked(enemy, 0.1f), speed * 0.1f, 0.005f) << distance;
  }
}

TEST_F(EnemyTest, WalksDownItsLaneAndStrikesAfterAWindUpAndARest) {
  const Enemy enemy = SendOne(Kind("basic", 30, 20));
  const float lane = enemy->GetTransform().Position().x;
  ASSERT_TRUE(RunUntil([&] { return ZOf(enemy) == StopZ(); }, 6));
  EXPECT_EQ(enemy->GetTransform().Position().x, lane);
  // The first blow needs a wind-up of a little over 0.4 s. The second follows 1.45 s after the
  // first, between the last two checks.
  Run(0.4f);
  EXPECT_EQ(WallDamage(), 0);
  Run(1.45f);
  EXPECT_EQ(WallDamage(), 10);
  Run(0.15f);
  EXPECT_EQ(WallDamage(), 20);
  EXPECT_EQ(TimesPlayed("Sounds/Enemy/Attack"), 2);
}

TEST_F(EnemyTest, ShootsFromItsRangeAndLeavesNothingBehind) {
  EnemyData kind = Kind("ranged", 30, 20);
  kind.attackRange = 40;
  kind.attackRate = 2;
  const Enemy enemy = SendOne(kind);
  // Taken now because the enemy will be gone when the shot is checked at the end.
  const Ref<ParticleSystem> shot = enemy->attackProjectile;
  ASSERT_TRUE(RunUntil([&] { return shot->IsPlaying(); }, 5));
  // The shot flies for about a second, and the wall is hurt when it arrives, not when it is fired.
  Run(0.9f);
  EXPECT_EQ(WallDamage(), 0);
  Run(0.15f);
  EXPECT_EQ(WallDamage(), 10);
  // It stops at its range of 40, while the shot has landed 2.5 beyond the line where melee enemies
  // stand.
  EXPECT_NEAR(ZOf(enemy), StopZ() + 40, 0.5f);
  EXPECT_THAT(shot->GetTransform().Position(),
              IsNear(Vec3(enemy->GetTransform().Position().x, 6, StopZ() - 2.5f), 0.01f));
  Run(2.05f);
  EXPECT_EQ(WallDamage(), 20);

  Kill(enemy);
  Run(2);
  stage->OnStageFailed();
  Run(0.1f);
  // The shot must vanish as well as the enemy, not stay behind in the scene.
  EXPECT_FALSE(enemy);
  EXPECT_FALSE(shot);
}

TEST_F(EnemyTest, ABomberBlastsTheWallOnceAndDies) {
  const Enemy bomber = SendOne(Bomber(30, 20));
  ASSERT_TRUE(RunUntil([&] { return !bomber->IsAlive(); }, 6));
  // Ample time for a second blast, if there were one.
  Run(3);
  EXPECT_EQ(WallDamage(), 32);
  // Its own death counts towards the wave.
  EXPECT_EQ(wavesCleared, 1);
}

// Its blast lands before its death is counted, so a wave that it ends is won only if the wall still stands.
TEST_F(EnemyTest, ABomberThatBringsTheWallDownClearsItsWaveOnlyAfterARevive) {
  // The same fall is tried before the last wave, where a wave is to be cleared, and in the last,
  // where it is the level.
  for (const int waves : {2, 1}) {
    SCOPED_TRACE(waves == 1 ? "the last wave" : "a wave before the last");
    falls = wavesCleared = levelsCleared = 0;
    StartLevel(std::vector(waves, StageData{.coinReward = 40, .enemies = {Entry(Bomber(30, 20))}}));
    // Leaves the wall 20 health, less than the bomber's 32.
    wall->TakeDamage(PlayerController::MaximumHealth - 20);
    const int coins = economy.GetCurrency();
    stage->SendWaveEnemies();
    ASSERT_TRUE(RunUntil([&] { return falls > 0; }, 10));
    Run(3);
    // The bomber is dead and the wave is empty, but with the wall down nothing is counted and no
    // reward is paid.
    EXPECT_EQ(wavesCleared + levelsCleared, 0);
    EXPECT_EQ(economy.GetCurrency(), coins);

    wall->OnReviveSuccess();
    stage->OnReviveRwSuccess(*icon);
    // No enemy is left whose death could trigger the count, so it has to be asked for after the
    // revive.
    stage->CompleteWaveIfCleared();
    Run(3);
    EXPECT_EQ(std::tie(wavesCleared, levelsCleared), waves == 1 ? std::tuple(0, 1) : std::tuple(1, 0));
  }
}

TEST_F(EnemyTest, ABomberKilledFarOffHurtsOnlyItsNeighbours) {
  const auto enemies = Send({Bomber(30), Kind("basic", 31), Kind("basic", 32)});
  // One neighbour stands 8 away and loses 10, the other 14 away and loses nothing. At 60 from the
  // stop line the wall is out of reach.
  Place(enemies[0], 0, 60);
  Place(enemies[1], 8, 60);
  Place(enemies[2], -14, 60);
  Kill(enemies[0]);
  EXPECT_EQ(enemies[1]->activeData.health, 21);
  EXPECT_EQ(enemies[2]->activeData.health, 32);
  EXPECT_EQ(WallDamage(), 0);
}

TEST_F(EnemyTest, AChainOfBlastsClearsTheWaveOnce) {
  const auto enemies = Send({Bomber(30), Bomber(5), Kind("basic", 6), Kind("basic", 7)});
  for (const Enemy& enemy : enemies) Place(enemy, 0, 60);
  // All share one spot and the others have less than 10 health, so the second bomber goes off
  // during the first one's blast. Enemies leave the list while blasts are still being dealt, and
  // by the time this returns the wave must be empty and counted once.
  Kill(enemies[0]);
  EXPECT_THAT(stage->enemies, testing::IsEmpty());
  EXPECT_EQ(wavesCleared, 1);
}

TEST_F(EnemyTest, AShieldTakesOneHitWholeAndTheNextOnesShow) {
  EnemyData kind = Kind("shielded", 40);
  kind.hasShield = true;
  const Enemy enemy = SendOne(kind);
  const EnemyHealthBarController& bar = *enemy->healthBarController;
  EXPECT_TRUE(enemy->shieldParticle->IsPlaying());
  // A hit that would kill is swallowed whole: no health is lost, and neither the bar nor a number
  // appears.
  Kill(enemy);
  EXPECT_EQ(enemy->activeData.health, 40);
  EXPECT_FALSE(enemy->shieldParticle->IsPlaying());
  EXPECT_FALSE(bar.healthBar->IsActive());
  EXPECT_FALSE(GetWorld().Find<FloatingNumber>());

  enemy->TakeDamage(10, false, true);
  EXPECT_TRUE(bar.healthBar->IsActive());
  // 30 of 40 health.
  EXPECT_EQ(bar.healthFillImage->FillAmount(), 0.75f);
  EXPECT_EQ(GetWorld().Find<FloatingNumber>()->Text(), "10");
  Run(0.1f);
  EXPECT_EQ(enemy->meshRenderer->material->baseColor, Red);

  enemy->TakeDamage(45, true, true);
  // The enemy is already dead, so this hit must add neither a number nor a second death sound. The
  // two numbers are from the 10 and the first 45.
  enemy->TakeDamage(45, true, true);
  EXPECT_EQ(enemy->activeData.health, 0);
  EXPECT_EQ(GetWorld().FindAll<FloatingNumber>().size(), 2);
  Run(0.8f);
  EXPECT_EQ(TimesPlayed("Sounds/Enemy/Die"), 1);
  EXPECT_EQ(enemy->meshRenderer->GetTransform().WorldScale(), Vec3(0));
  EXPECT_EQ(bar.GetTransform().LocalScale(), Vec3(0));
}

TEST_F(EnemyTest, ASlowGivesWayOnlyToALongerOne) {
  const Enemy enemy = SendOne(Kind("basic", 30, 4));
  // Due to end at 3 s. The slow of 5 given at 1 s moves the end to 6, and the slow of 3 given at 2
  // s would end at 5 and is ignored.
  enemy->SlowWithTime(3);
  Run(1);
  enemy->SlowWithTime(5);
  Run(1);
  enemy->SlowWithTime(3);
  // Runs to 5.9 s, just before the end, at half speed. Slowing also doubles the time between
  // attacks, and the next 0.3 s passes the end.
  EXPECT_NEAR(DistanceWalked(enemy, 3.9f), 2 * 3.9f, 0.05f);
  EXPECT_EQ(enemy->activeData.attackRate, 2);
  EXPECT_EQ(enemy->meshRenderer->material->alpha, 0.5f);
  Run(0.3f);
  EXPECT_EQ(enemy->activeData.speed, 4);
  EXPECT_EQ(enemy->activeData.attackRate, 1);
  EXPECT_EQ(enemy->meshRenderer->material->alpha, 0);

  // Short enough that the tint may still be fading in when the slow ends. It must fade out all the
  // same.
  enemy->SlowWithTime(0.3f);
  Run(1.5f);
  EXPECT_EQ(enemy->meshRenderer->material->alpha, 0);
}

TEST_F(EnemyTest, AStunStopsTheFeetButNotTheArmsAndAPushEndsIt) {
  const Enemy enemy = SendOne(Kind("basic", 30, 10));
  enemy->StunWithTime(2);
  // The shorter stun must not cut the first one, which still holds at 1.9 s.
  enemy->StunWithTime(1);
  EXPECT_EQ(DistanceWalked(enemy, 1.9f), 0);
  EXPECT_GT(DistanceWalked(enemy, 0.3f), 1);

  Place(enemy, 0, StopZ());
  enemy->StunWithTime(9);
  Run(0.6f);
  // Stunned for 9 s, yet the blow lands on time.
  EXPECT_EQ(WallDamage(), 10);
  enemy->PushBack(1);
  Run(0.45f);
  EXPECT_GT(DistanceWalked(enemy, 0.2f), 1);
  // The push has freed the feet, but the stun itself is still recorded, so IsStunned does not tell
  // whether the enemy can walk.
  EXPECT_TRUE(enemy->IsStunned());
}

TEST_F(EnemyTest, APushGrowsWithItsLevelAndMovesABossHalfAsFar) {
  EnemyData bossKind = Kind("bossDark", 31);
  bossKind.enemyType = EnemyType::Boss;
  const auto enemies = Send({Kind(), bossKind});
  // Each level is worth 14.3 units, so level 2 gives 28.6, or 14.3 to a boss. Level 0 moves
  // nothing.
  for (const auto& [index, level, distance] : {std::tuple{0, 2, 28.6f}, {0, 1, 14.3f}, {1, 2, 14.3f}, {0, 0, 0.0f}}) {
    Place(enemies[index], 0, 40);
    enemies[index]->PushBack(level);
    EXPECT_NEAR(-DistanceWalked(enemies[index], 0.5f), distance, 0.5f) << index << " " << level;
  }
}

TEST_F(EnemyTest, APushSpoilsAWindUpAndTheEnemyComesBack) {
  const Enemy enemy = SendOne(Kind("basic", 30, 10));
  Place(enemy, 0, StopZ());
  // Still winding up, as the first blow needs more than 0.4 s.
  Run(0.3f);
  enemy->PushBack(1);
  Run(1.5f);
  EXPECT_EQ(WallDamage(), 0);
  Run(1);
  // After walking back it winds up anew and lands a single blow.
  EXPECT_EQ(WallDamage(), 10);
}

// A crossbow's stop (a push of strength 0) holds the enemy for a moment. Stops come as its first hits land, one at a
// time or three 0.2 s apart (a jackpot), and it goes on attacking at its own rate: ten a hit, every 1.45 s in melee and
// every 2 s from afar.
TEST_F(EnemyTest, AttacksAtItsOwnRateAfterEveryStop) {
  for (const auto& [creature, range, rate, expected] :
       {std::tuple{"basic", 0.0f, 1.0f, 40.0f}, {"ranged", 40, 2, 30}}) {
    // How many hits are answered with a stop, and how many pushes make up each stop. The expected
    // damage is the same in all four cases.
    for (const auto& [stops, volley] : {std::pair{0, 1}, {1, 1}, {2, 1}, {1, 3}}) {
      SCOPED_TRACE(testing::Message() << creature << ", " << stops << " stops of " << volley);
      EnemyData kind = Kind(creature, 30, 20);
      kind.attackRange = range;
      kind.attackRate = rate;
      const Enemy enemy = SendOne(kind);
      ASSERT_TRUE(RunUntil([&] { return ZOf(enemy) <= StopZ() + range; }, 10));
      float hits = 0;
      int stopped = 0;
      // The condition never holds, so RunUntil serves to look at the wall as time runs and gives
      // up after the full 5.8 s. In melee, blows at about 0.5, 1.95, 3.4 and 4.85 s make 40.
      EXPECT_FALSE(RunUntil(
          [&] {
            // More damage than at the last look means that a hit has just landed.
            if (WallDamage() > hits && stopped < stops) {
              ++stopped;
              // The pushes come 0, 0.2 and 0.4 s after the hit. The enemy is captured by copy
              // because the calls outlast this loop.
              for (int i = 0; i < volley; ++i) Tween::DelayedCall(enemy, 0.2f * i, [enemy] { enemy->PushBack(0); });
            }
            hits = WallDamage();
            return false;
          },
          5.8f));
      EXPECT_EQ(WallDamage(), expected);
    }
  }
}

TEST_F(EnemyTest, AHaltedEnemyStandsAndShrugsOffSlowAndStun) {
  const Enemy enemy = SendOne(Kind("basic", 30, 10));
  // Runs out during the halted second, so it does not slow the walk measured afterwards.
  enemy->SlowWithTime(0.5f);
  stage->EnemyStateForTutorial(true);
  enemy->SlowWithTime(5);
  enemy->StunWithTime(5);
  EXPECT_EQ(DistanceWalked(enemy, 1), 0);
  stage->EnemyStateForTutorial(false);
  // Full speed again. Had the later slow or stun been taken in, either would still hold for 4 s
  // and shorten this walk.
  EXPECT_NEAR(DistanceWalked(enemy, 1), 10, 0.1f);
}

}  // namespace
}  // namespace game
