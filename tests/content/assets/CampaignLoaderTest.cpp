/*
 * Tests the campaign's data in two ways. The first tests give small JSON texts to the enemy and
 * level readers, and check what is inherited and which error each bad entry raises. The others go
 * through the game's own resources: each enemy is sent into battle, and the levels are searched
 * for unused creatures and first waves that pay too little.
 */
#include <set>

#include "content/assets/CampaignLoader.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using content::DataNode;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The entry under test comes second, after a valid `grunt` that it can extend, so it is found at
// index 1.
std::vector<EnemyScriptable> EnemiesAfterGrunt(const std::string& second) {
  const std::string grunt = R"({"template": "basic", "health": 9, "damage": 2, "speed": 4, "attackRate": 1})";
  return content::ReadEnemies(DataNode::Parse("{\"grunt\": " + grunt + ", \"next\": " + second + "}", "enemies.json"),
                              playtest::GameResources());
}

// The text lands inside the array of `ice`: an empty one leaves no level at all, while "[]" makes
// one level without waves.
std::vector<LevelDataScriptable> ChaptersWith(const std::string& levels) {
  return content::ReadChapters(DataNode::Parse("{\"dark\": [], \"ice\": [" + levels + "]}", "levels.json"),
                               playtest::GameResources());
}

TEST(CampaignLoaderTest, AnEnemyInheritsWhatItDoesNotSay) {
  const EnemyData next = EnemiesAfterGrunt(R"({"extends": "grunt", "health": 30, "splitsInto": "fast"})")[1].enemyData;
  // Health 30 is the entry's own and damage 2 is the grunt's; naming a `splitsInto` is what turns
  // splitting on.
  EXPECT_EQ(std::tie(next.health, next.damage, next.canSplitOnDeath), std::tuple(30, 2, true));
  EXPECT_EQ(next.enemyPrefab->Name(), "basic");
}

TEST(CampaignLoaderTest, RefusesEnemiesThatCouldNotFight) {
  // An enemy that extends itself is not yet defined at that point. The misspelt key must be
  // refused by name, or the entry would quietly keep the grunt's health of 9. The splitter has 2
  // health, one short of the least allowed.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"template": "basic", "health": 9})", "damage"},
      {R"({"extends": "next"})", "enemies.json: next.extends: expected an enemy that is defined above"},
      {R"({"extends": "grunt", "speed": 0})", "next.speed"},
      {R"({"extends": "grunt", "helth": 3})", "helth"},
      {R"({"extends": "grunt", "splitsInto": "dragon"})", "next.splitsInto: there is no enemy template dragon"},
      {R"({"extends": "grunt", "splitsInto": "fast", "health": 2})", "a splitter needs 3 health"},
      {R"({"extends": "grunt", "diesOnAttack": true})", "a bomber needs a blast effect"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { EnemiesAfterGrunt(text); }, ThrowsMessage<content::DataError>(HasSubstr(message)));
  }
}

TEST(CampaignLoaderTest, RefusesLevelsThatCouldNotEnd) {
  // In the paths, the first index is the level and the second the wave. With 74 coins the pay
  // alone is wrong, as a second wave follows; with 75 the pay is enough and only the second wave
  // is lacking.
  const std::pair<std::string, std::string> cases[] = {
      {"", "there is no level"},
      {"[]", "levels.json: ice[0]: a level needs a wave"},
      {R"([{"coins": 5, "enemies": {}}])", "ice[0][0]: a wave needs an enemy"},
      {R"([{"boss": "dragon"}])", "ice[0][0].boss: there is no enemy dragon"},
      {R"([{"coins": 74, "boss": "basic1"}, {"boss": "basic1"}])", "ice[0][0]: the first wave must pay at least 75"},
      {R"([{"coins": 75, "boss": "basic1"}])", "ice[0][0]: the first wave must pay at least 75 coins, and a second"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { ChaptersWith(text); }, ThrowsMessage<content::DataError>(HasSubstr(message)));
  }
}

using CampaignTest = BattleTest;

TEST_F(CampaignTest, EveryEnemyReachesTheWallAndCanBeKilled) {
  for (const EnemyScriptable* kind : playtest::GameResources().All<EnemyScriptable>()) {
    SCOPED_TRACE(kind->name);
    frameSeconds = 0.1f;
    // Counted afresh for each kind, so that the 1 awaited below is this enemy's own wave.
    wavesCleared = 0;
    SendOne(kind->enemyData);
    EXPECT_TRUE(RunUntil([&] { return WallDamage() > 0; }, 90));
    const auto cleared = [&] {
      // Loops over a copy, since a death may change the stage's list. The list is read again on
      // each try, so enemies that appear after a kill are hit too.
      for (const Enemy& enemy : std::vector(stage->enemies)) enemy->TakeDamage(kind->enemyData.health, false, true);
      return wavesCleared == 1;
    };
    EXPECT_TRUE(RunUntil(cleared, 2));
  }
}

TEST_F(CampaignTest, EveryCreatureIsMet) {
  // Holds the template names, so enemies that share a template count as met when one of them is
  // used. What is left at the end occurs in no wave, and the failure prints it.
  std::set<std::string> unmet;
  for (const EnemyScriptable* kind : playtest::GameResources().All<EnemyScriptable>()) {
    unmet.insert(kind->enemyData.enemyPrefab->Name());
  }
  for (const std::string_view chapter : ChapterNames) {
    for (const LevelData& level : playtest::GameResources().Get<LevelDataScriptable>(chapter).levels) {
      for (const StageData& wave : level.level) {
        for (const StageEnemyData& entry : wave.enemies)
          unmet.erase(entry.enemyScriptable->enemyData.enemyPrefab->Name());
      }
    }
  }
  EXPECT_THAT(unmet, testing::IsEmpty());
}

// The skill lessons can outlast any level, and a restart then begins the tutorial again on the level that is stored.
TEST_F(CampaignTest, EveryFirstWavePaysForTheUpgradeThatTheTutorialTeaches) {
  // Runs on across the chapters, so the trace shows a level's place in the whole campaign, from 1.
  int number = 0;
  for (const std::string_view chapter : ChapterNames) {
    for (const LevelData& level : playtest::GameResources().Get<LevelDataScriptable>(chapter).levels) {
      SCOPED_TRACE(++number);
      EXPECT_GE(level.level.size(), 2U);
      EXPECT_GE(level.level.front().coinReward, GamePlayEconomyController::SlotUpgradeBaseCost);
    }
  }
}

}  // namespace
}  // namespace game
