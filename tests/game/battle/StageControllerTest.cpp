/*
 * Checks the rules that schedule waves and choose lanes, then plays whole levels on a battlefield
 * to check spawning, halts, rewards, stored progress and reviving. A test typically prepares level
 * data, starts the level, sends a wave and lets simulated time run before it reads the stage.
 * Enemies appear over time, so a test that needs one waits for it first. Stored preferences carry
 * the level and the attempt count from one start to the next, and they must be written before the
 * start that reads them.
 */
#include <climits>
#include <set>

#include "game/battle/WaveRules.h"
#include "support/BattleTest.h"
#include "support/RecordedEvents.h"

namespace game {
namespace {

using testing::ElementsAre;

class StageControllerTest : public BattleTest {
 protected:
  // The fallback of -1 tells a key that was never written from one stored as 0.
  int Stored(std::string_view key) const { return preferences->GetInt(key, -1); }

  // Takes the counter by reference because the stage's events raise it while this waits. Enemies
  // arrive one by one, so the condition kills those present each time it is asked, until the wave
  // or level counts as cleared or 20 seconds pass.
  void KillAllUntil(const int& counter) {
    const auto done = [&] {
      // Walks a copy, since a death can change the stage's list, as when a splitter adds its
      // young.
      for (const Enemy& enemy : std::vector(stage->enemies)) Kill(enemy);
      return counter > 0;
    };
    ASSERT_TRUE(RunUntil(done, 20));
  }
};

TEST(WaveRulesTest, GapsShrinkWithTheSecondUpgradeAndTheFirstIsDouble) {
  Random random(1);
  // With 9000 draws both ends of the range turn up, so the smallest and largest gap can be
  // compared exactly.
  for (const auto& [upgrades, least, most] : {std::tuple{1, 1000ms, 1749ms}, {2, 750ms, 1299ms}}) {
    const auto times = DrawSpawnTimes(9000, upgrades, false, random);
    std::vector<std::chrono::milliseconds> gaps;
    // Starts at the third time to leave out the first gap, which is doubled and would spoil the
    // maximum. It is checked on its own below: with one upgrade the second enemy comes no sooner
    // than 2000 ms.
    for (std::size_t i = 2; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    EXPECT_EQ(std::ranges::min(gaps), least);
    EXPECT_EQ(std::ranges::max(gaps), most);
    EXPECT_GE(times[1], 2 * least);
  }
  // Here the gaps are fixed: 400 ms first, which is twice the 200 ms that follow.
  EXPECT_THAT(DrawSpawnTimes(4, 0, true, random), ElementsAre(0ms, 400ms, 600ms, 800ms));
}

TEST(WaveRulesTest, ALaneKeepsClearOfTheLastOneWhereThereIsRoom) {
  struct Case {
    int last, gapFrom, gapTo, highest;
  };
  Random random(1);
  // After lane 3, lanes -2 to 7 are barred and the rest of -20 to 19 stays open. After 0 the gap
  // runs from 0 to -1, so it is empty and no lane is barred. After 18, lane 20 opens beyond the
  // gap, and after -17 lane -20 remains.
  for (const Case c : {Case{0, 0, -1, 19}, {3, -2, 7, 19}, {18, 13, 19, 20}, {-17, -19, -13, 19}}) {
    std::set<int> drawn;
    std::set<int> expected;
    // At most 40 lanes are open, so 2000 draws reach each of them, and a barred lane would show up
    // as an extra.
    for (int i = 0; i < 2000; ++i) drawn.insert(DrawLane(c.last, 20, random));
    for (int lane = -20; lane <= c.highest; ++lane) {
      if (lane < c.gapFrom || lane > c.gapTo) expected.insert(lane);
    }
    EXPECT_EQ(drawn, expected) << c.last;
  }
}

TEST_F(StageControllerTest, TheStoredLevelChoosesChapterWavesAndTheme) {
  // Gives each level a different number of waves, so the progress text reveals which level was
  // loaded.
  const auto levelOf = [&](std::size_t waves) { return LevelData{{waves, StageData{.enemies = {Entry(Kind())}}}}; };
  chapters = {{{levelOf(1), levelOf(2), levelOf(3)}}, {{levelOf(4), levelOf(5)}}};
  struct Case {
    int stored, level, unique, chapter, inChapter, chapterSize;
  };
  // There are five levels in two chapters, and higher numbers go round again: 6 plays level 1, and
  // 10 plays level 5, the second of chapter 2. INT_MAX leaves remainder 2 when divided by 5, so it
  // plays level 2. A negative stored level counts as 1.
  for (const Case c : {Case{1, 1, 1, 1, 1, 3},
                       {3, 3, 3, 1, 3, 3},
                       {4, 4, 4, 2, 1, 2},
                       {6, 6, 1, 1, 1, 3},
                       {10, 10, 5, 2, 2, 2},
                       {INT_MIN, 1, 1, 1, 1, 3},
                       {INT_MAX, INT_MAX, 2, 1, 2, 3}}) {
    SCOPED_TRACE(c.stored);
    preferences->Write(PreferenceKeys::PlayerLevel, c.stored);
    StartBattlefield();
    EXPECT_EQ(std::tie(stage->level, stage->uniqueLevel, stage->chapterId, stage->currentChapterLevel,
                       stage->maxChapterLevel),
              std::tie(c.level, c.unique, c.chapter, c.inChapter, c.chapterSize));
    EXPECT_EQ(stage->GetWaveProgressText(), fmt::format("Stage 1 / {}", c.unique));
    for (const SceneThemeData& entry : stage->themeController->sceneDatas) {
      const bool shown = entry.theme == (c.chapter == 1 ? SceneTheme::Dark : SceneTheme::Ice);
      EXPECT_EQ(entry.themeObjests[0]->IsActive(), shown);
      // The camera effect is read only after a step, unlike the theme's objects, which have
      // switched by the time the start returns.
      Step();
      EXPECT_EQ(entry.camerEffect->IsPlaying(), shown);
    }
  }
}

TEST_F(StageControllerTest, OnlyAFreshStartCountsAsAnAttempt) {
  StartBattlefield();
  StartBattlefield();
  // Continuing a saved run adds no attempt, so the count stays at two. Its wave index of 99 lies
  // past the end and is brought back to the last wave.
  const GamePlaySaveData save{.playerHealth = 250, .currentStage = 99};
  StartBattlefield(&save);
  EXPECT_EQ(Stored(PreferenceKeys::AttemptCount), 2);
  EXPECT_EQ(stage->stage, stage->WaveCount() - 1);
}

TEST_F(StageControllerTest, ReportsTheStartAndTheCompletionWithTheStoredAndThePlayedLevel) {
  const auto events = sdk::RecordedEvents::Install(options);
  preferences->Write(PreferenceKeys::PlayerLevel, 7);
  // Two attempts are stored already, so this start becomes the third, and the completion must
  // report the same number. The level reads 7 as stored, while the unique level is 1 because only
  // one level exists.
  preferences->Write(PreferenceKeys::AttemptCount, 2);
  StartLevel({{.enemies = {Entry(Kind())}}});
  Run(1);
  stage->SendWaveEnemies();
  KillAllUntil(levelsCleared);
  Run(1);
  std::vector<std::string> reports;
  for (const sdk::RecordedEvent& event : events->second) {
    reports.push_back(fmt::format("{} {} {} {} {} {}", event.name, event["LevelNum"], event["AttemptNum"],
                                  event["levelUniqueID"], event["chapter_id"], event["stage_count"]));
  }
  EXPECT_THAT(reports, ElementsAre("LevelStart 7 3 1 1 1", "LevelCompleted 7 3 1 1 1"));
}

TEST_F(StageControllerTest, PlacesAWaveOneByOneWithTheBossLastInTheCentre) {
  EnemyData boss = Kind("bossIce");
  boss.enemyType = EnemyType::Boss;
  StartLevel({{StageType::BossWave, 0, {Entry(Kind(), 2), Entry(Kind("fast")), Entry(boss)}}});
  std::vector<float> shares;
  std::vector<double> times;
  int lastSpawned = 0;
  stage->OnEnemySpawned.Subscribe(stage, [&](float share) {
    shares.push_back(share);
    times.push_back(GetWorld().Time());
  });
  // Adds the number of shares seen so far, so 4 proves both that the event came after the fourth
  // enemy and that it came once. A second event would make it 8.
  stage->OnLastEnemySpawned.Subscribe(stage, [&] { lastSpawned += static_cast<int>(shares.size()); });
  stage->SendWaveEnemies();
  Run(8);
  ASSERT_THAT(shares, ElementsAre(0.25f, 0.5f, 0.75f, 1));
  EXPECT_EQ(lastSpawned, 4);
  EXPECT_LT(times[0], 0.02);
  // The band from 0.975 to 1.775 seconds takes in the whole range of gaps drawn for one upgrade,
  // 1000 to 1749 ms.
  EXPECT_NEAR(times[3] - times[2], 1.375, 0.4);
  EXPECT_EQ(stage->enemies[3]->GetObjectPoolKey(), "Enemy_bossIce");
  EXPECT_EQ(stage->enemies[3]->GetTransform().Position(), Vec3(0, 0, 109));
  EXPECT_NE(stage->enemies[0]->GetTransform().Position(), stage->enemies[1]->GetTransform().Position());
  for (const Enemy& enemy : stage->enemies) EXPECT_EQ(enemy->enemyVisual->LocalScale(), Vec3(1));
}

TEST_F(StageControllerTest, ABurrowerComesUpNearTheWallAndLivesHalfASecondLater) {
  EnemyData kind = Kind("burrower");
  kind.enemyType = EnemyType::SpawnAtFoward;
  StartLevel({{.enemies = {Entry(kind)}}});
  stage->SendWaveEnemies();
  // At 0.45 seconds the burrower is in the stage's list but has no size and does not count as
  // alive. Code that walks the list must expect such enemies.
  Run(0.45f);
  const Enemy enemy = stage->enemies.at(0);
  EXPECT_EQ(ZOf(enemy), 29);
  EXPECT_FALSE(enemy->IsAlive());
  EXPECT_EQ(enemy->enemyVisual->LocalScale(), Vec3(0));
  Run(0.85f);
  EXPECT_TRUE(enemy->IsAlive());
  EXPECT_EQ(enemy->enemyVisual->LocalScale(), Vec3(1));
}

// A lesson's halt holds an enemy that it catches in its first half second, when a burrower comes to life. One due
// while it lasts comes only after it.
TEST_F(StageControllerTest, AHaltHoldsEveryKindThatAppearsBeforeOrDuringIt) {
  EnemyData burrower = Kind("burrower", 30, 10);
  burrower.enemyType = EnemyType::SpawnAtFoward;
  // Runs each kind twice: halted before it is due, when it must not appear at all, and halted just
  // after it appeared.
  for (const EnemyData& kind : {Kind("basic", 30, 10), burrower}) {
    for (const bool haltFirst : {true, false}) {
      SCOPED_TRACE(testing::Message() << kind.enemyPrefab->Name() << (haltFirst ? ", halted first" : ", halted later"));
      StartLevel({{.enemies = {Entry(kind)}}});
      if (haltFirst) stage->EnemyStateForTutorial(true);
      stage->SendWaveEnemies();
      Run(0.25f);
      if (haltFirst) {
        EXPECT_TRUE(stage->enemies.empty());
        stage->EnemyStateForTutorial(false);
        Run(0.25f);
      }
      stage->EnemyStateForTutorial(true);
      const Enemy enemy = stage->enemies.at(0);
      const float haltedAt = ZOf(enemy);
      // Six seconds would be ample to come to life, walk and strike, so an unchanged position and
      // an unhurt wall show that the halt outlasts the burrower's emergence.
      Run(6);
      EXPECT_EQ(ZOf(enemy), haltedAt);
      EXPECT_EQ(WallDamage(), 0);
      stage->EnemyStateForTutorial(false);
      Run(0.5f);
      EXPECT_GT(haltedAt - ZOf(enemy), 4);
    }
  }
}

// Those due while a lesson holds the battle come after it, as far apart as they were due, however long it lasts.
TEST_F(StageControllerTest, AHaltHoldsBackTheRestOfTheWaveForAsLongAsItLasts) {
  StartLevel({{.enemies = {Entry(Kind("basic", 30, 10), 3)}}});
  stage->SendWaveEnemies();
  Run(0.5f);
  ASSERT_EQ(stage->enemies.size(), 1);
  stage->EnemyStateForTutorial(true);
  // Twenty seconds is longer than the rest of the wave needs, so enemies that were merely delayed
  // by the clock would all be overdue at the release.
  Run(20);
  EXPECT_EQ(stage->enemies.size(), 1);
  stage->EnemyStateForTutorial(false);
  Run(0.45f);
  EXPECT_EQ(stage->enemies.size(), 1);
  Run(5);
  ASSERT_EQ(stage->enemies.size(), 3);
  // Had the overdue enemies come together, they would stand at nearly the same depth. A distance
  // of more than 2 shows that their spacing in time survived.
  EXPECT_GT(ZOf(stage->enemies[1]) - ZOf(stage->enemies[0]), 2);
  EXPECT_GT(ZOf(stage->enemies[2]) - ZOf(stage->enemies[1]), 2);
}

TEST_F(StageControllerTest, AWavePaysItsChestAndTheLastOneStoresTheNextLevel) {
  const StageData wave{.coinReward = 40, .enemies = {Entry(Kind(), 3)}};
  // The highest level has no successor, so it stores itself again instead of overflowing.
  for (const auto& [level, next] : {std::pair{1, 2}, {INT_MAX, INT_MAX}}) {
    preferences->Write(PreferenceKeys::PlayerLevel, level);
    // The counters must start at zero, because KillAllUntil stops as soon as the one it watches is
    // positive.
    wavesCleared = levelsCleared = 0;
    const int coins = economy.GetCurrency();
    StartLevel({wave, wave});
    stage->SendWaveEnemies();
    KillAllUntil(wavesCleared);
    // The three dead enemies still exist as objects after the wave is cleared.
    EXPECT_EQ(GetWorld().FindAll<BaseEnemyController>().size(), 3);
    Run(3);
    EXPECT_EQ(economy.GetCurrency(), coins + 40);

    stage->SendWaveEnemies();
    KillAllUntil(levelsCleared);
    Run(3);
    EXPECT_EQ(std::tie(wavesCleared, levelsCleared), std::tuple(1, 1));
    // The last wave has a coin reward too, but finishing the level does not pay it here, so the
    // sum stays at one reward of 40.
    EXPECT_EQ(economy.GetCurrency(), coins + 40);
    EXPECT_EQ(Stored(PreferenceKeys::PlayerLevel), next);
    EXPECT_EQ(Stored(PreferenceKeys::AttemptCount), 0);
  }
}

TEST_F(StageControllerTest, ASplitterThatDiesLastHoldsTheWaveOpenForItsYoung) {
  EnemyData kind = Kind("splitter", 32, 20);
  kind.canSplitOnDeath = true;
  kind.enemySplitPrefab = Kind("splitterYoung").enemyPrefab;
  const Enemy parent = SendOne(kind);
  Place(parent, 20, 20);
  Kill(parent);
  // The young join the list during the kill itself, before any time passes, which is what keeps
  // the wave from counting as cleared.
  const std::vector<Enemy> young = stage->enemies;
  ASSERT_EQ(young.size(), 2);
  // They appear 5 to either side of the parent: from x 20 they stand at 25 and 15, at the same
  // depth.
  EXPECT_EQ(young[0]->GetTransform().Position(), Vec3(25, 0, 20));
  EXPECT_EQ(young[1]->GetTransform().Position(), Vec3(15, 0, 20));
  EXPECT_EQ(young[0]->activeData.health, 10);
  EXPECT_EQ(young[0]->activeData.speed, 30);
  Run(0.4f);
  // For a moment after the split the young are on the field but cannot be chosen as targets.
  EXPECT_FALSE(stage->FindNearestEnemy({}));
  Run(1.2f);
  EXPECT_EQ(WallDamage(), 6);
  Kill(young[0]);
  EXPECT_EQ(wavesCleared, 0);
  Kill(young[1]);
  EXPECT_EQ(wavesCleared, 1);
}

TEST_F(StageControllerTest, EnemiesThatAppearAfterTheWallFellHoldOffUntilARevive) {
  StartLevel({{.enemies = {Entry(Kind("basic", 30, 20), 3)}}, {.enemies = {Entry(Kind())}}});
  stage->SendWaveEnemies();
  ASSERT_TRUE(RunUntil([&] { return !stage->enemies.empty(); }, 5));
  // Fells the wall with one enemy on the field and two still due. Those two must learn of the fall
  // although they were not there when it happened.
  wall->TakeDamage(PlayerController::MaximumHealth);
  Run(15);
  ASSERT_EQ(stage->enemies.size(), 3);
  for (const Enemy& enemy : stage->enemies) EXPECT_EQ(ZOf(enemy), StopZ());
  EXPECT_EQ(TimesPlayed("Sounds/Enemy/Attack"), 0);

  wall->OnReviveSuccess();
  stage->OnReviveRwSuccess(*icon);
  Run(8);
  EXPECT_GE(TimesPlayed("Sounds/Enemy/Attack"), 3);
  EXPECT_EQ(falls, 1);
}

TEST_F(StageControllerTest, NeitherParkedEnemiesNorPendingSpawnsOutliveTheScene) {
  StartLevel({{.enemies = {Entry(Kind(), 5)}}});
  stage->SendWaveEnemies();
  Run(0.1f);
  const Enemy first = stage->enemies.at(0);
  Kill(first);
  // Gives the dead enemy time to be parked as an inactive object, so that the reload meets parked
  // and pending enemies together.
  Run(1.6f);
  EXPECT_FALSE(first->GetObject().IsActive());

  GetWorld().LoadScene(GetWorld().ActiveScene().index);
  // Runs past the times at which the rest of the old wave was due, so a spawn that survived the
  // reload would show.
  Run(10);
  EXPECT_FALSE(GetWorld().Find<BaseEnemyController>());
}

}  // namespace
}  // namespace game
