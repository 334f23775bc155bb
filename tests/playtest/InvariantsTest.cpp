/*
 * Checks the checker that watches a game while the monkey plays it. Each round starts a level from
 * a stored run, lets Invariants look at it after every frame, damages the game on purpose and
 * expects a complaint with the right words among the errors. A second test makes sure that a
 * legitimate win at the highest level can be played under the same watch.
 */
#include <limits>

#include "playtest/monkey/Invariants.h"
#include "support/LevelTest.h"

namespace playtest {
namespace {

using testing::HasSubstr;

class InvariantsTest : public LevelTest {};

// A check that cannot fail would make every run of the monkey look clean.
TEST_F(InvariantsTest, NoticesEachKindOfDamage) {
  // Looked up at each call, since every case launches the game anew and an item kept from an
  // earlier one would be stale.
  const auto sword = [this]() -> BaseItem& { return *Slot(0, 2).GetItem(); };
  const auto restartWith = [this](const GamePlaySaveData& run) {
    preferences->Write(PreferenceKeys::SavedRun, run.ToJson());
    Start();
  };
  // A part of the expected complaint, with the damage that must cause it. The damage runs only
  // once the level is up and has shown no errors.
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"lost or doubled", [&] { sword().Destroy(); }},
      {"lost or doubled", [&] { sword().MergeItem(); }},
      {"in two places", [&] { Slot(1, 2).SetItem(sword(), false); }},
      {"came from nowhere", [&] { Board().itemSpawnController->SpawnItem(); }},
      {"cannot be picked up", [&] { sword().LockItem(true); }},
      {"not a number", [&] { Wall().GetTransform().SetPosition(Vec3(std::numeric_limits<float>::quiet_NaN())); }},
      {"coins stand at", [&] { Flow().Economy().AddCurrency(-11, {}); }},
      {"Both end panels", [&] { Hud().OnLevelFailed(), Hud().OnLevelComplete(); }},
      {"stored level", [&] { preferences->Write(PreferenceKeys::PlayerLevel, 4); }},
      {"unusable", [&] { preferences->Write(PreferenceKeys::SavedRun, "{"); }},
      {"and the saved run []", [&] { preferences->Erase(PreferenceKeys::SavedRun); }},
      {"came back as", [&] { restartWith(RunWith({})); }},
  };
  for (const auto& [complaint, damage] : cases) {
    Close();
    preferences->Write(PreferenceKeys::PlayerLevel, 3);
    // Level and run are stored before the launch, so that the game starts from them. The case that
    // stores level 4 counts as damage because 3 stands here.
    preferences->Write(PreferenceKeys::SavedRun, ArmedRun().ToJson());
    Invariants invariants(*this);
    afterFrame = [&invariants] { invariants.Check(); };
    frameSeconds = 0.1f;
    Launch();
    ASSERT_THAT(errors, testing::IsEmpty());
    damage();
    Run(2);
    // Taking the errors out empties the list, so that the next case can again demand a launch
    // without errors.
    EXPECT_THAT(std::exchange(errors, {}), testing::Contains(HasSubstr(complaint)));
    // The callback refers to the local checker, which is gone at the end of this round, so it must
    // not stay for the next one's frames.
    afterFrame = nullptr;
  }
}

// The game keeps a stored level that is at the top of its range where it is, and so must the check.
TEST_F(InvariantsTest, AWinAtTheTopLevelIsNoBreach) {
  constexpr int Top = std::numeric_limits<int>::max();
  preferences->Write(PreferenceKeys::PlayerLevel, Top);
  GamePlaySaveData run = ArmedRun();
  // From this stage on, one cleared wave is enough to win, as the open win panel below confirms.
  run.currentStage = 99;
  preferences->Write(PreferenceKeys::SavedRun, run.ToJson());
  Invariants invariants(*this);
  afterFrame = [&invariants] { invariants.Check(); };
  Launch();
  ClearWave();
  Run(2);
  EXPECT_TRUE(Hud().winPanel->IsOpen());
  // One level more would overflow an int, so the win must leave the stored value as it is.
  EXPECT_EQ(preferences->GetInt(PreferenceKeys::PlayerLevel), Top);
  afterFrame = nullptr;
}

}  // namespace
}  // namespace playtest
