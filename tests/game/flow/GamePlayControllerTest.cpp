/*
 * Plays levels through the flow controller to check what is saved at which moment and what a
 * restart makes of it. Resume starts the game on a given run, Launch starts it again from what
 * storage holds by then, and SavedRun reads the record in between. A scenario acts through taps,
 * kills and blows to the wall, then compares the record, the live state and the state after the
 * restart. Several tests put a wall's fall, a revive or a restart close to the end of a wave,
 * where the order of events decides the outcome.
 */
#include "game/battle/CameraController.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using enum ItemTypeEnum;
using GamePlayControllerTest = LevelTest;

TEST_F(GamePlayControllerTest, TheBoardComesBackAfterARestartAsItWasLeft) {
  GamePlaySaveData run = RunWith({Item(Sword, 2), Item(Glove)});
  run.playerHealth = 123.5f;
  run.currentStage = 1;
  run.currency = 200;
  run.itemsOnSpawner = {Item(Bow, 3), Item(Axe)};
  Resume(run);
  EXPECT_EQ(Flow().CurrentRun(), run);
  // Taking up a saved run does not count as a new attempt.
  EXPECT_FALSE(preferences->HasKey(PreferenceKeys::AttemptCount));

  Tap(*Board().upgradeButton);
  Run(1);
  // A swap with the tray reports its change while the dropped item is in neither place.
  DragItem(*this, TrayItem(0), Slot(1, 2));
  Launch();
  // The slot upgrade cost 75 of the 200 coins. From here on run describes the state expected after
  // the restart.
  run.currency = 125;
  run.slotUpgradeCount = 1;
  run.items[1].items[2] = Item(Bow, 3);
  // The glove that the bow put out comes back to the middle of the tray, and the axe slides on past it.
  run.itemsOnSpawner = {Item(Glove), Item(Axe)};
  EXPECT_EQ(Flow().CurrentRun(), run);
}

TEST_F(GamePlayControllerTest, TheTrayComesBackAfterARestartInTheOrderThatItShowed) {
  const auto shownFromTheLeft = [this] {
    std::vector<Ref<BaseItem>> tray = Board().GetItemsOnSpawner();
    // Sorted by where the items are drawn, so the check is on what the player sees and not on the
    // order of the list.
    std::ranges::sort(tray, {}, [](const Ref<BaseItem>& item) { return playtest::DrawnAt(*item).x; });
    std::vector<std::string_view> kinds;
    for (const Ref<BaseItem>& item : tray) kinds.push_back(NameOf(item->activeData->type));
    return kinds;
  };
  GamePlaySaveData run = ArmedRun();
  run.itemsOnSpawner = {Item(Bow), Item(Axe), Item(Glove)};
  Resume(run);
  ASSERT_THAT(shownFromTheLeft(), testing::ElementsAre("Bow", "Axe", "Glove"));

  // Let go right of the glove, the bow goes to the end of the row, which closes up behind it.
  const Vec2 rightOfTheRow = playtest::DrawnAt(TrayItem(2)) + Vec2(60, 0);
  ASSERT_TRUE(DragItem(*this, TrayItem(0), rightOfTheRow));
  Run(1);
  ASSERT_THAT(shownFromTheLeft(), testing::ElementsAre("Axe", "Glove", "Bow"));
  Launch();
  EXPECT_THAT(shownFromTheLeft(), testing::ElementsAre("Axe", "Glove", "Bow"));
}

TEST_F(GamePlayControllerTest, ARestartInBattleResumesBeforeTheWaveThatTheLastSaveNamed) {
  Resume(ArmedRun());
  Tap(*Board().playButton);
  Run(3);
  Launch();
  // Starting the battle alone has not moved the saved stage on, so the same wave is offered again.
  EXPECT_EQ(Stage().stage, 0);

  Tap(*Board().playButton);
  Wall().TakeDamage(50);
  // The change in coins makes the game save in the middle of the battle. That record already names
  // the next wave, as the restart shows, and the 50 damage does not come back with it.
  Flow().Economy().AddCurrency(1, {});
  Launch();
  EXPECT_EQ(Stage().stage, 1);
  EXPECT_EQ(Wall().GetCurrentHealth(), 200);

  GamePlaySaveData pastTheEnd = ArmedRun();
  // Stages count from 0, so WaveCount is one past the last. Such a run is not refused but starts
  // at the last wave.
  pastTheEnd.currentStage = Stage().WaveCount();
  Resume(pastTheEnd);
  EXPECT_EQ(Stage().stage, Stage().WaveCount() - 1);
}

TEST_F(GamePlayControllerTest, AClearedWaveIsSavedBeforeAndAfterTheChestPays) {
  Resume(ArmedRun());
  FightToLastEnemy();
  Wall().AddShield(30);
  KillTheRest();
  EXPECT_FALSE(Flow().IsPlaying());
  EXPECT_EQ(Wall().GetCurrentShield(), 0);
  EXPECT_EQ(SavedRun()->currentStage, 1);
  // The chest has yet to pay, and the record already holds its coins.
  const int reward = Stage().RewardOnItsWay();
  EXPECT_GT(reward, 0);
  EXPECT_EQ(Flow().Economy().GetCurrency(), 10);
  EXPECT_EQ(SavedRun()->currency, 10 + reward);
  AwaitBoard();
  // Once paid, the reward is no longer on its way. Otherwise a record made of coins plus
  // outstanding reward would count it twice.
  EXPECT_EQ(Stage().RewardOnItsWay(), 0);
  EXPECT_EQ(Flow().Economy().GetCurrency(), 10 + reward);
  EXPECT_EQ(SavedRun()->currency, 10 + reward);
  EXPECT_EQ(SavedRun()->itemsOnSpawner.size(), 3U);
  EXPECT_EQ(Hud().waveText->text, fmt::format("Stage 2 / {}", Stage().WaveCount()));
}

// The wave's reward would take the coins past what the saved run may hold, which would throw the run away.
TEST_F(GamePlayControllerTest, ARunWithAllTheCoinsItCanHoldComesBackAfterAWave) {
  GamePlaySaveData run = ArmedRun();
  run.currency = RunLimits::Coins - 1;
  Resume(run);
  ClearWave();
  AwaitBoard();
  EXPECT_EQ(Flow().Economy().GetCurrency(), RunLimits::Coins);
  Launch();
  // A record thrown away for too many coins would start again at stage 0 with empty slots.
  EXPECT_EQ(Stage().stage, 1);
  EXPECT_EQ(Flow().Economy().GetCurrency(), RunLimits::Coins);
  EXPECT_TRUE(Slot(0, 2).GetItem());
}

TEST_F(GamePlayControllerTest, AGameLeftWhileTheChestOpensKeepsTheWavesReward) {
  Resume(ArmedRun());
  ClearWave();
  AwaitBoard();
  // What an undisturbed wave pays serves as the measure for the interrupted ones below.
  const int paid = Flow().Economy().GetCurrency();
  for (const float leftAfter : {0.0f, 1.0f, 2.0f}) {
    Resume(ArmedRun());
    ClearWave();
    Run(leftAfter);
    // Makes sure that the chest has not paid yet, since a restart after the payment would prove
    // nothing.
    ASSERT_EQ(Flow().Economy().GetCurrency(), 10) << leftAfter;
    Launch();
    EXPECT_EQ(Stage().stage, 1) << leftAfter;
    EXPECT_EQ(Flow().Economy().GetCurrency(), paid) << leftAfter;
  }
}

TEST_F(GamePlayControllerTest, ADamagedRunOrOneFromTheTutorialIsDroppedButTheLevelStays) {
  preferences->Write(PreferenceKeys::SavedRun, "{\"playerHealth\": ");
  Launch();
  // The broken text costs one error and the run, but the level is stored apart from it and stays
  // at 3. A new run begins with three items in the tray.
  EXPECT_EQ(TakeErrors().size(), 1U);
  EXPECT_EQ(Hud().levelText->text, "Level 3");
  EXPECT_EQ(Board().GetItemsOnSpawner().size(), 3U);

  // This time the record itself is valid; the stored tutorial step alone causes it to be dropped.
  preferences->Write(PreferenceKeys::TutorialStep, 5);
  Resume(ArmedRun());
  EXPECT_FALSE(Machine().HasItemOnSlotMachine());
  EXPECT_FALSE(SavedRun());
}

TEST_F(GamePlayControllerTest, LateCoinsDoNotBringBackARunThatIsOver) {
  GamePlaySaveData run = ArmedRun();
  run.currentStage = 99;
  Resume(run);
  FightToLastEnemy();
  FellWall();
  // A change in coins normally saves the run. With the wall down it must not, or a lost run could
  // be resumed.
  Flow().Economy().AddCurrency(5, {});
  EXPECT_FALSE(SavedRun());

  ReviveByAd();
  // The revive makes the run count again, so the record returns, with the wall at full health.
  EXPECT_EQ(SavedRun()->playerHealth, RunLimits::WallHealth);
  KillTheRest();
  Flow().Economy().AddCurrency(5, {});
  EXPECT_FALSE(SavedRun());
  EXPECT_EQ(preferences->GetInt(PreferenceKeys::PlayerLevel), 4);
}

TEST_F(GamePlayControllerTest, AWonRunIsNeverGoneFromStorageBeforeTheLevelHasRisen) {
  GamePlaySaveData run = ArmedRun();
  run.currentStage = 99;
  Resume(run);
  FightToLastEnemy();
  int levelAtDeletion = 0;
  // Reads the stored level at the very moment the completion is announced. If the level rose only
  // later, a game closed in between could lose both the run and the win. The initial 0 makes the
  // test fail if the event never comes.
  Stage().OnLevelComplete.Subscribe(Flow(),
                                    [&] { levelAtDeletion = preferences->GetInt(PreferenceKeys::PlayerLevel); });
  KillTheRest();
  EXPECT_EQ(levelAtDeletion, 4);
}

TEST_F(GamePlayControllerTest, AWaveClearedWhileTheWallIsDownCompletesUponTheRevive) {
  for (const bool isLastWave : {false, true}) {
    GamePlaySaveData run = ArmedRun();
    run.currentStage = isLastWave ? 99 : 0;
    Resume(run);
    FightToLastEnemy();
    FellWall();
    KillTheRest();
    // With the wall down, the last kill does not end the wave: the flow still counts as playing,
    // nothing is won and nothing is saved.
    EXPECT_TRUE(Flow().IsPlaying());
    EXPECT_FALSE(Hud().winPanel->IsOpen());
    EXPECT_FALSE(SavedRun());

    ReviveByAd();
    Run(9);
    EXPECT_FALSE(Hud().failPanel->IsOpen());
    EXPECT_EQ(Hud().winPanel->IsOpen(), isLastWave);
    // A won level leaves the flow in its playing state with the camera on the battle, while any
    // earlier wave goes on to the board.
    EXPECT_EQ(Flow().IsPlaying(), isLastWave);
    EXPECT_EQ(SavedRun().has_value(), !isLastWave);
    const CameraController& camera = *Flow().cameraController;
    EXPECT_EQ(camera.GetTransform().Position(), (isLastWave ? camera.playScreen : camera.slotScreen).position);
  }
}

TEST_F(GamePlayControllerTest, AWallThatFallsAfterTheWaveIsRevivedIntoTheBoardPhase) {
  Resume(ArmedRun());
  ClearWave();
  FellWall();
  Run(4);
  EXPECT_TRUE(Hud().failPanel->IsOpen());
  // The cleared wave had been saved, but the fall deletes the record until the revive.
  EXPECT_FALSE(SavedRun());

  ReviveByAd();
  Run(5);
  // The revive leads to the board and not back into the battle, so there is no energy to spin
  // with.
  EXPECT_EQ(Machine().SpinEnergy(), 0);
  EXPECT_EQ(SavedRun()->currentStage, 1);
  EXPECT_EQ(Camera::Main()->GetTransform().Position(), Flow().cameraController->slotScreen.position);
  Tap(*Board().playButton);
  EXPECT_TRUE(Flow().IsPlaying());
}

// A late shot fells the wall just after the wave was cleared, or while the camera glides to the board. The shake
// holds the camera where it stood, moving it by its own jitter alone (0.2 either way, across and up), and the camera
// then glides to the board's pose and rests there.
TEST_F(GamePlayControllerTest, AShakeAfterAClearedWaveNeverJumpsAndTheCameraRestsAtTheBoard) {
  for (const float fallAfter : {0.0f, 3.3f}) {
    SCOPED_TRACE(fallAfter);
    Resume(ArmedRun());
    ClearWave();
    Run(fallAfter);
    const CameraController& camera = *Flow().cameraController;
    const Transform& pose = camera.GetTransform();
    const Vec3 standing = pose.Position();
    // Confirms the two cases: at 0 s the camera still stands at the battle pose, at 3.3 s it has
    // left it.
    EXPECT_EQ(standing == camera.playScreen.position, fallAfter == 0);
    Wall().TakeDamage(1000);
    ASSERT_TRUE(camera.isShaking);

    float farthest = 0;
    float largestStep = 0;
    Vec3 last = pose.Position();
    const auto watch = [&] {
      largestStep = std::max(largestStep, glm::distance(pose.Position(), last));
      last = pose.Position();
    };
    ASSERT_TRUE(RunUntil(
        [&] {
          watch();
          farthest = std::max(farthest, glm::distance(pose.Position(), standing));
          return !camera.isShaking;
        },
        4.1f));
    // A jitter of 0.2 on each of two axes reaches 0.2 * sqrt(2), about 0.283, from the standing
    // point. Two frames at opposite corners lie twice that apart. The small addend allows for
    // float rounding.
    EXPECT_LE(farthest, 0.2f * std::sqrt(2.0f) + 1e-4f);
    EXPECT_LE(largestStep, 0.4f * std::sqrt(2.0f) + 1e-4f);

    largestStep = 0;
    // The condition is never true, so this watches the full 8 s. The last shaking position is
    // kept, so a jump between shake and glide is measured too.
    EXPECT_FALSE(RunUntil([&] { return watch(), false; }, 8));
    EXPECT_LT(largestStep, 5) << "more than a glide's frame";
    EXPECT_EQ(pose.Position(), camera.slotScreen.position);
    EXPECT_EQ(pose.Rotation(), camera.slotScreen.rotation);
  }
}

}  // namespace
}  // namespace game
