/*
 * Plays the tutorial from an empty store as a newcomer would, using taps and drags on the screen.
 * Each lesson opens only the control it teaches, and the stored step advances when the lesson is
 * done. Helpers carry a test from the start screen to the upgrade lesson, and their order and
 * pauses follow the script of the tutorial. The tests then try wrong, early and hasty input, which
 * must neither skip a step nor leave the player stuck.
 */
#include "game/board/FrameAndHealthBarTutorial.h"
#include "game/board/HowtoPlayUI.h"
#include "game/board/SpinController.h"
#include "game/board/TutorialStep.h"
#include "game/hud/SettingsMenuUI.h"
#include "game/items/ItemInfoPopup.h"
#include "game/services/TutorialServiceContainer.h"
#include "support/LevelTest.h"

namespace game {
namespace {

class BoardTutorialTest : public LevelTest {
 protected:
  static constexpr Vec2 Anywhere{270, 100};

  void SetUp() override {
    // The store must be empty before the launch, as a saved step would start the game further on.
    devices.preferences.values.clear();
    Launch();
  }

  static int CurrentStep() { return Resolve<ITutorialService>()->GetTutorialStep(); }

  void TapToStart() {
    Tap(Anywhere);
    ASSERT_TRUE(RunUntil([&] { return !Board().GetItemsOnSpawner().empty(); }, 1));
  }
  // As a newcomer does, with the finger on the slot and the item floating above it.
  void Place(int column, int row) {
    // Lets the tray settle first. Each call takes the first item in the tray, so successive calls
    // place successive items.
    Run(0.8f);
    ASSERT_TRUE(LiftItem(*this, TrayItem(0)));
    Pointer::Current().Release(playtest::ScreenPointOf(Slot(column, row)));
    Step();
  }
  // The pauses matter: overlays ignore taps that come too early, and 2.6 seconds is late enough
  // for both pages. The places used are those the lessons ask for, and other slots would not
  // advance the step.
  void PlayToUpgradeLesson() {
    TapToStart();
    for (const int column : {0, 1, 2}) Place(column, 2);
    for (int tap = 0; tap < 2; ++tap) {
      Run(2.6f);
      Tap(Anywhere);
    }
    Run(0.5f);
    // Recorded before the tap, because the tap ends the lesson and the hand moves on.
    pointedAt.push_back(Pointer::ReceiverAt(Fingertip()));
    Tap(*Board().rollButton);
    Place(0, 2);
    Place(0, 3);
    Place(2, 3);
    Run(0.5f);
    pointedAt.push_back(Pointer::ReceiverAt(Fingertip()));
    FightToLastEnemy();
    Tap(*Machine().spinButton);
    KillTheRest();
    ASSERT_EQ(CurrentStep(), TutorialStep::Upgrade);
  }
  Vec2 Fingertip() { return playtest::ScreenPointOf(*GetWorld().Find<TutorialServiceContainer>()->handImage); }

  std::vector<Ref<GameObject>> pointedAt;  // What a tap on the hand's fingertip would press, at each button lesson.
};

TEST_F(BoardTutorialTest, NothingButTheLessonWorksDuringTheFirstDrags) {
  TapToStart();
  Tap(*Board().rollButton);
  // The tap on the roll button is refused, so the 10 coins are still there.
  EXPECT_EQ(Flow().Economy().GetCurrency(), 10);
  Run(1);
  Tap(*Board().playButton);
  Tap(*Hud().settingsButton);
  EXPECT_FALSE(Flow().IsPlaying());
  EXPECT_FALSE(Hud().settingsMenu->settingMenuPanel->GetObject().IsActive());
  // The slot is the right one, but the lesson is about the first item, so the second cannot be
  // dragged.
  EXPECT_FALSE(DragItem(*this, TrayItem(1), Slot(0, 2)));

  // A drop on the wrong slot shows the step again, and it still completes once.
  Place(1, 1);
  EXPECT_EQ(CurrentStep(), TutorialStep::PlaceFirst);
  Place(0, 2);
  EXPECT_EQ(CurrentStep(), TutorialStep::PlaceSecond);
  EXPECT_EQ(Slot(0, 2).GetItem()->activeData->type, ItemTypeEnum::Shuriken);
}

TEST_F(BoardTutorialTest, AfterAFlickTheHandStartsWhereTheNextItemComesToRest) {
  TapToStart();
  Place(0, 2);
  Run(0.4f);  // The hand has yet to move.
  EXPECT_THAT(Fingertip(), IsNear(playtest::ScreenPointOf(TrayItem(0)), 1));
}

TEST_F(BoardTutorialTest, TheHandPointsAtTheButtonThatEachLessonTeaches) {
  PlayToUpgradeLesson();
  // The hand appears some time after the victory, and its position means nothing until then.
  ASSERT_TRUE(
      RunUntil([&] { return GetWorld().Find<TutorialServiceContainer>()->handImage->GetObject().IsActive(); }, 5));
  pointedAt.push_back(Pointer::ReceiverAt(Fingertip()));
  EXPECT_THAT(pointedAt,
              testing::ElementsAre(Ref(Board().rollButton->GetObject()), Ref(Board().playButton->GetObject()),
                                   Ref(Board().upgradeButton->GetObject())));
}

TEST_F(BoardTutorialTest, TheOverlaysIgnoreEarlyTaps) {
  Start();
  // A tap at 3.4 seconds is too early and leaves the screen open. The tap in TapToStart, a second
  // later, is accepted.
  Run(3.4f);
  Tap(Anywhere);
  Run(1);
  EXPECT_TRUE(Board().howtoPlayUI->IsLive());
  TapToStart();
  for (const int column : {0, 1, 2}) Place(column, 2);
  // The first page refuses a tap at 1.8 seconds but takes one at 2.3, while the second still
  // refuses at 2.3 and takes one at 2.8. Had an early tap counted, the overlay would close a page
  // too soon.
  for (const float early : {1.8f, 2.3f}) {
    Run(early);
    Tap(Anywhere);
    Run(0.5f);
    EXPECT_TRUE(Board().frameAndHealthBarTutorial->IsLive());
    Tap(Anywhere);
  }
  Run(0.3f);
  EXPECT_FALSE(Board().frameAndHealthBarTutorial->IsLive());
  EXPECT_TRUE(Board().rollButton->interactable);
}

TEST_F(BoardTutorialTest, AHastyRichPlayerKeepsEverySlotAndSkipsNoStep) {
  PlayToUpgradeLesson();
  Flow().Economy().AddCurrency(500, {});
  // Both upgrades are bought as the button arrives, before the tray is dealt and the step shown.
  Run(3.1f);
  // Calls the button directly, so both purchases happen in the same instant, with no frame between
  // them in which the tutorial could react.
  Board().upgradeButton->OnClick();
  Board().upgradeButton->OnClick();
  Run(2);
  Tap(*Board().playButton);
  ASSERT_EQ(CurrentStep(), TutorialStep::OpenItemPage);

  Tap(*Slot(2, 3).GetItem());
  Run(1);
  EXPECT_TRUE(GetWorld().Find<ItemInfoPopup>());
  EXPECT_EQ(CurrentStep(), TutorialStep::SlowDown);
  // Both upgrades must count even though they came before the lesson was shown, leaving 16 slots
  // enabled.
  EXPECT_EQ(std::ranges::count_if(Machine().spinController->AllSlots(), [](auto slot) { return slot->isEnabled; }), 16);
  EXPECT_TRUE(Board().rollButton->interactable);
}

}  // namespace
}  // namespace game
