/*
 * Checks the lessons that interrupt a beginner's battle: the first spin, the two skills and the
 * automatic spin. A test opens the machine at a tutorial step, charges or waits until the lesson
 * is due, and looks at the hand, the bubble and whether a spin is accepted. The last test plays a
 * whole level instead, because its lesson depends on how the machine moves between board and
 * battle.
 */
#include "game/board/AutoSpinTutorialController.h"
#include "game/board/MachineTest.h"
#include "game/board/TutorialStep.h"
#include "game/services/TutorialServiceContainer.h"
#include "support/LevelTest.h"

namespace game {
namespace {

class SlotMachineTutorialTest : public MachineTest {
 protected:
  TutorialServiceContainer& Hints() { return *GetWorld().Find<TutorialServiceContainer>(); }
  bool HandShows() { return Hints().handImage->IsLive(); }
  std::string Bubble() { return Hints().bubbleText->IsLive() ? Hints().bubbleText->text : ""; }
  // Really taps, so an accepted spin is under way afterwards. It also returns true while an
  // earlier spin still runs.
  bool AcceptsASpin() {
    Tap(*machine->spinButton);
    return machine->IsSpinning();
  }
};

TEST_F(SlotMachineTutorialTest, TheFirstSpinEndsItsLessonHoweverSoonItComes) {
  // Without hesitation the tap comes before the hand appears. The step must still complete, and
  // the hand must not turn up afterwards.
  for (const float hesitation : {0.0f, 1.0f}) {
    Open(1, TutorialStep::Spin);
    BeginBattle();
    Run(hesitation);
    EXPECT_EQ(HandShows(), hesitation > 0);
    EXPECT_FALSE(machine->spinEnergyTransform->IsLive());
    Tap(*machine->spinButton);
    Run(1);
    EXPECT_EQ(CurrentStep(), TutorialStep::Upgrade);
    EXPECT_FALSE(HandShows());
  }
}

TEST_F(SlotMachineTutorialTest, RemindsAnIdleBeginnerFiveSecondsAfterTheLatestSpin) {
  Open(1, TutorialStep::Spin);
  BeginBattle();
  const auto shakes = [&] { return machine->spinButton->GetTransform().LocalRotation() != NoRotation; };
  Tap(*machine->spinButton);
  Run(4);
  Tap(*machine->spinButton);
  // Counted from the first tap, the reminder would come one second into this wait. It has to come
  // five seconds after the second, between 4.9 and 5.2.
  EXPECT_FALSE(RunUntil(shakes, 4.9f));
  EXPECT_TRUE(RunUntil(shakes, 0.3f));
}

TEST_F(SlotMachineTutorialTest, EachSkillLessonHoldsTheBattleUntilItsSkillIsUsed) {
  Open(1, TutorialStep::SlowDown);
  BeginBattle();
  EXPECT_EQ(machine->spinEnergyMultiplierText->text, "0.66/s");
  Run(10);
  EXPECT_EQ(Bubble(), "Use freeze skill to slow down enemies!");
  // At 0.66 a second, ten seconds would give 6.6. The charge is held at 4, the price of the skill,
  // until the player uses it.
  EXPECT_NEAR(machine->SpinEnergy(), 4, 0.02f);
  EXPECT_FALSE(AcceptsASpin());

  Tap(*machine->slowDownButton);
  EXPECT_TRUE(AcceptsASpin());
  EXPECT_FALSE(machine->slowDownButton->interactable);
  // Long enough for the second lesson: 15 seconds at 0.66 give 9.9, and the wind skill costs 7.
  Run(15);
  EXPECT_EQ(Bubble(), "Use wind skill to push back enemies!");

  Tap(*machine->pushBackButton);
  EXPECT_EQ(CurrentStep(), ITutorialService::Finished);
  EXPECT_FALSE(HandShows());
  EXPECT_TRUE(AcceptsASpin());
}

TEST_F(SlotMachineTutorialTest, ALessonIsWithdrawnWithItsBattleAndComesAgain) {
  Open(1, TutorialStep::SlowDown);
  BeginBattle();
  Run(10);
  EndBattle();
  EXPECT_FALSE(HandShows());
  EXPECT_EQ(Bubble(), "");

  BeginBattle();
  // The lesson comes back only when the energy reaches 4 again, so the new battle starts with
  // spins allowed.
  EXPECT_TRUE(AcceptsASpin());
  Run(10);
  EXPECT_EQ(Bubble(), "Use freeze skill to slow down enemies!");
  machine->OnLevelFailedOrComplete();
  EXPECT_FALSE(HandShows());
  EXPECT_EQ(CurrentStep(), TutorialStep::SlowDown);
}

TEST_F(SlotMachineTutorialTest, ALessonThatABattleNeverReachedIsNotLeftWaiting) {
  Open(1, TutorialStep::SlowDown);
  BeginBattle();
  EndBattle();
  // Completes the step by hand between the battles. A freeze lesson still waiting from the first
  // one would show up at 4, so nothing may be visible at 5.
  Resolve<ITutorialService>()->SetTutorialStepCompleted();
  BeginBattle();
  ChargeTo(5);
  EXPECT_FALSE(HandShows());
  ChargeTo(7);
  EXPECT_EQ(Bubble(), "Use wind skill to push back enemies!");
}

TEST_F(SlotMachineTutorialTest, AutoSpinIsExplainedInTheFirstBattleOfTheFirstAttemptAtLevelTwo) {
  Open(2);
  const AutoSpinTutorialController& popup = *machine->autoSpinTutorialController;
  BeginBattle();
  Run(2);
  // Two seconds in, the tap is ignored; after one more second the same tap closes the pop-up.
  Tap(popup);
  Run(1);
  ASSERT_TRUE(popup.IsLive()) << "It cannot be tapped away unread";
  EXPECT_EQ(machine->SpinEnergy(), 0);
  Tap(popup);
  Run(0.3f);
  EXPECT_TRUE(AcceptsASpin());

  EndBattle();
  BeginBattle();
  EXPECT_FALSE(popup.IsLive());

  devices.preferences.Write(PreferenceKeys::AttemptCount, 2);
  // Builds a new machine, so `popup` from the first Open must not be used from here on.
  Open(2);
  BeginBattle();
  EXPECT_TRUE(AcceptsASpin());
}

TEST_F(SlotMachineTutorialTest, NoEnemyReachesTheWallBehindThePopUp) {
  Open(2);
  const auto wallIsHurt = [&] { return stageController->player->healthText->text != "250"; };
  machine->ChangeGamePlayState(true);
  stageController->SendWaveEnemies();
  EXPECT_FALSE(RunUntil(wallIsHurt, 90));
  Tap(*machine->autoSpinTutorialController);
  // The counterpart of the wait above: once the pop-up is closed, the same enemies do reach the
  // wall within 90 seconds.
  EXPECT_TRUE(RunUntil(wallIsHurt, 90));
}

using SkillLessonTest = LevelTest;

// A tutorial that outlasted its level meets the energy offer. The energy of an offer that paid after its battle
// affords the lesson as soon as the next battle begins, while the machine is still coming down into its place.
TEST_F(SkillLessonTest, TheHandPointsAtTheSkillButtonHoweverSoonTheLessonComes) {
  preferences->Write(PreferenceKeys::TutorialStep, 0);
  Start();
  while (Resolve<ITutorialService>()->GetTutorialStep() != TutorialStep::SlowDown) {
    Resolve<ITutorialService>()->SetTutorialStepCompleted();
  }
  // Loads the level again, so that it starts at the SlowDown step instead of getting there midway.
  GetWorld().LoadScene(GetWorld().ActiveScene().index);
  AwaitBoard();
  const auto ads = std::make_shared<HeldAds>();
  ServiceLocator::Instance().Unregister<IAdSDKService>();
  ServiceLocator::Instance().Register<IAdSDKService>(ads);

  ASSERT_TRUE(playtest::DragItem(*this, TrayItem(0), Slot(0, 2)));
  FightToLastEnemy();
  Machine().energyRvButton->OnClick();
  ASSERT_TRUE(ads->reward);
  KillTheRest();
  // The battle is already over, so the energy is kept for the next one, where it covers the price
  // of 4 from the start.
  ads->reward();
  AwaitBoard();
  Tap(*Board().playButton);
  Run(3);
  const Ref<TutorialServiceContainer> hints = GetWorld().Find<TutorialServiceContainer>();
  ASSERT_TRUE(hints->handImage->IsLive());
  // Asks what a touch at the hand would hit, so a hand left where the button was before the
  // machine settled fails.
  const Ref<GameObject> pointedAt = Pointer::ReceiverAt(playtest::ScreenPointOf(*hints->handImage));
  EXPECT_EQ(pointedAt, &Machine().slowDownButton->GetObject());
}

}  // namespace
}  // namespace game
