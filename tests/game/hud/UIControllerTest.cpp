/*
 * Plays whole pieces of the game through its screens and checks what the player sees, hears and
 * feels, and which analytics events go out. Each test launches the game or resumes a saved run,
 * taps real buttons and runs the clock between taps so that panels can open, close and settle.
 * What the devices and the event recorder have noted is then compared with the state of the HUD,
 * the wall and the machine. The lists of impacts and sounds grow as the test goes on, so a test
 * clears them just before the step it wants to judge.
 */
#include "game/hud/SettingsMenuUI.h"
#include "game/hud/WaveProgressUI.h"
#include "support/LevelTest.h"
#include "support/RecordedEvents.h"

namespace game {
namespace {

using testing::ElementsAre;
using UIControllerTest = LevelTest;

TEST_F(UIControllerTest, AnAdvertisementRevivesOnlyWhenWatchedToItsEnd) {
  const auto events = sdk::RecordedEvents::Install(options);
  Resume(ArmedRun());
  FightToLastEnemy();
  FellWall();
  Tap(*Hud().failPanel->reviveButton);
  WatchAd(2);
  Run(1);
  // The advertisement was left before its end, so the offer still stands and the wall stays at
  // zero.
  EXPECT_TRUE(Hud().failPanel->IsOpen());
  EXPECT_EQ(Wall().GetCurrentHealth(), 0);

  ReviveByAd();
  EXPECT_FALSE(Hud().failPanel->IsOpen());
  EXPECT_EQ(Wall().GetCurrentHealth(), RunLimits::WallHealth);
  Run(0.3f);
  Tap(*Machine().spinButton);
  EXPECT_TRUE(Machine().IsSpinning());
  // The count covers both attempts, so a surplus event from either would fail here. It is an
  // ASSERT because the lines below index the list.
  ASSERT_EQ(events->second.size(), 3U);
  EXPECT_EQ(events->second[1].name, "RewardedVideoShow");
  EXPECT_EQ(events->second[2].name, "RewardedVideoCollect");
  EXPECT_THAT(events->second[2].Text(), testing::HasSubstr("=revive_rv"));
  EXPECT_THAT(events->second[2].Text(), testing::EndsWith("levelUniqueID=3 chapter_id=1 stage_id=1"));
}

TEST_F(UIControllerTest, TryAgainAndNextLevelActOnceHoweverOftenTheyAreClicked) {
  const auto events = sdk::RecordedEvents::Install(options);
  // Sets the button off up to five times: one tap, then two rounds of a tap and a direct OnClick,
  // which does not go through the pointer. The run of 2 seconds lets whatever the clicks began
  // play out.
  const auto clickThrice = [&](Button& button) {
    Tap(button);
    for (int i = 0; i < 2; ++i) {
      Run(0.1f);
      Tap(button);
      button.OnClick();
    }
    Run(2);
  };
  Resume(ArmedRun());
  Tap(*Board().playButton);
  FellWall();
  clickThrice(*Hud().failPanel->tryAgainButton);
  EXPECT_EQ(Stage().stage, 0);
  EXPECT_FALSE(Machine().HasItemOnSlotMachine());
  EXPECT_EQ(TimesPlayed("Sounds/ButtonNegative"), 1);

  GamePlaySaveData lastWave = ArmedRun();
  // A saved wave this high makes the next cleared wave the last of the level.
  lastWave.currentStage = 99;
  Resume(lastWave);
  ClearWave();
  Run(1.5f);
  // The bar shows the next level's share of the chapter, capped at full: with a maxChapterLevel of
  // 8, level 4 gives 0.5.
  EXPECT_FLOAT_EQ(Hud().winPanel->chapterFillImage->FillAmount(), std::min(4.0f / Stage().maxChapterLevel, 1.0f));
  clickThrice(*Hud().winPanel->nextLevelButton);
  EXPECT_EQ(Hud().levelText->text, "Level 4");

  std::vector<std::string> names;
  for (const sdk::RecordedEvent& event : events->second) names.push_back(event.name + ' ' + event["levelUniqueID"]);
  // Trying again starts level 3 anew and moving on starts level 4, each with a single event
  // despite the repeated clicks.
  EXPECT_THAT(names, ElementsAre("LevelFail 3", "LevelStart 3", "LevelCompleted 3", "LevelStart 4"));
}

// The panel that ends the level pops up over the settings, its first button where their Close was: a tap meant to close
// them would start an advertisement or leave the level.
TEST_F(UIControllerTest, TheSettingsGiveWayToThePanelThatEndsTheLevel) {
  // bringOn and panel are functions so that Hud() is asked after the row's own Resume, not while
  // the table is being built.
  struct End {
    const char* name;
    int wave;
    std::function<void()> bringOn;
    std::function<EndPanelUI&()> panel;
  };
  const std::vector<End> ends{
      {"the wall falls", 0, [&] { FellWall(); }, [&]() -> EndPanelUI& { return *Hud().failPanel; }},
      {"the last wave is cleared", 99,
       [&] {
         KillTheRest();
         Run(1.6f);
       },
       [&]() -> EndPanelUI& { return *Hud().winPanel; }},
  };
  for (const End& end : ends) {
    SCOPED_TRACE(end.name);
    GamePlaySaveData run = ArmedRun();
    run.currentStage = end.wave;
    Resume(run);
    FightToLastEnemy();
    SettingsMenuUI& menu = *Hud().settingsMenu;
    Tap(*Hud().settingsButton);
    Run(0.5f);
    // The taps that opened the menu may have left impacts of their own, so the list starts empty
    // for the ending.
    devices.haptics.impacts.clear();
    end.bringOn();
    EXPECT_TRUE(end.panel().IsOpen());
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_FALSE(menu.settingMenuPanel->GetObject().IsActive());
    EXPECT_FALSE(menu.fadebackgroundImage->GetObject().IsActive());
    EXPECT_THAT(devices.haptics.impacts, testing::Not(testing::Contains(HapticImpact::Medium)));
  }
}

TEST_F(UIControllerTest, BothSwitchesSurviveARestart) {
  Launch();
  // Looks the menu up at each call, so the same name serves before and after the second Launch.
  const auto menu = [&]() -> SettingsMenuUI& { return *Hud().settingsMenu; };
  Tap(*Hud().settingsButton);
  Run(0.5f);
  devices.haptics.impacts.clear();
  Tap(*menu().settingMenuSoundButton);
  Tap(*menu().settingMenuHapticButton);
  Tap(*menu().settingMenuCloseButton);
  // Three taps leave a single impact, since haptics are switched off along the way.
  EXPECT_THAT(devices.haptics.impacts, ElementsAre(HapticImpact::Medium));
  Run(0.3f);
  // Once the menu has closed, a press at the play button has to reach that button and not some
  // leftover cover.
  EXPECT_EQ(Pointer::ReceiverAt(playtest::ScreenPointOf(*Board().playButton)), Ref(Board().playButton->GetObject()));

  Launch();
  EXPECT_EQ(menu().settingSoundButtonHandle->AnchoredPosition(), Vec2(-110, 0));
  EXPECT_EQ(menu().settingHapticButtonHandle->AnchoredPosition(), Vec2(-110, 0));
  EXPECT_TRUE(menu().soundOffImage->GetObject().IsActive());
  devices.audio.played.clear();
  Tap(*Board().rollButton);
  Run(0.5f);
  EXPECT_TRUE(devices.audio.played.empty());
}

TEST_F(UIControllerTest, CoinsWithASourceAreCountedWhenTheyLand) {
  Launch();
  Flow().Economy().AddCurrency(5, {});
  // Without a source the text changes at once; 15 after adding 5 means that the count began at 10.
  EXPECT_EQ(Hud().currencyText->text, "15");
  Flow().Economy().AddCurrency(5, Machine().GetTransform());
  Run(0.6f);
  // At 0.6 seconds the coins are still on their way and the text keeps the old sum; by 1 second
  // they have landed.
  EXPECT_EQ(Hud().currencyText->text, "15");
  Run(0.4f);
  EXPECT_EQ(Hud().currencyText->text, "20");
}

TEST_F(UIControllerTest, TheWaveBarFillsAtItsPaceAndTheHudKeepsBelowTheNotch) {
  // The safe area is set before Launch, so the HUD finds it when it is laid out.
  devices.display.safeArea.max.y = 0.95f * ScreenSize.y;
  Launch();
  EXPECT_FLOAT_EQ(Hud().safeAreaRect->AnchorMax().y, 0.95f);
  WaveProgressUI& bar = *Hud().waveProgressUI;
  bar.SetProgressBar(1);
  Run(2);
  // The bar gains 0.2 a second: 0.4 after 2 seconds and full after 5, which is when the glow may
  // show.
  EXPECT_NEAR(bar.progressFillBar->Value(), 0.4f, 1e-3);
  EXPECT_FALSE(bar.glowImage->IsLive());
  Run(3);
  EXPECT_TRUE(bar.glowImage->IsLive());
  bar.ResetProgressBar();
  Run(0.25f);
  EXPECT_EQ(bar.progressFillBar->Value(), 0);
  EXPECT_FALSE(bar.glowImage->IsLive());
}

}  // namespace
}  // namespace game
