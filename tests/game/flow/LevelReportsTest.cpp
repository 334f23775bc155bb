// What the two analytics receivers get from a level that is really played.
#include "support/LevelTest.h"
#include "support/RecordedEvents.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Plays one fixed story and compares each receiver's events, in order, with the expected texts.
// The recorders are installed when the fixture is built, before the game first starts in Play, so
// they see a level from its first event.
class LevelReportsTest : public LevelTest {
 protected:
  // The second time round, so that the stored level and the one that is played differ.
  LevelReportsTest() {
    // Adding the number of levels in all chapters gives a stored level one full round past 3.
    // Reports then carry that higher number as the level but 3 as the unique ID, and mixing the
    // two up would show.
    for (const std::string_view name : ChapterNames)
      level += std::ssize(resources->Get<LevelDataScriptable>(name).levels);
    preferences->Write(PreferenceKeys::PlayerLevel, level);
    // One attempt is already counted, so the failure is reported as attempt 1 and the retry as
    // attempt 2.
    preferences->Write(PreferenceKeys::AttemptCount, 1);
  }

  // Takes both offers in the first wave and gives up; then wins the second attempt in a restored run.
  void Play() {
    Resume(ArmedRun());
    // Known only once a level is running; the expected texts need it as stage_count.
    waves = Stage().WaveCount();
    Tap(*Board().playButton);
    Run(2);
    Tap(*Machine().energyRvButton);
    WatchAd();
    FellWall();
    ReviveByAd();
    // The revive is used up by now, so this second fall leads to the retry.
    FellWall();
    Tap(*Hud().failPanel->tryAgainButton);
    Run(1);

    GamePlaySaveData lastWave = ArmedRun();
    lastWave.currentStage = waves - 1;
    // Jumps to the last wave of the second attempt, so that a single cleared wave wins the level.
    Resume(lastWave);
    ClearWave();
  }

  std::vector<std::string> ExpectedAtSecondSdk(std::string_view counterAtStart) const {
    // The three level events share these fields. Only a start can have a true counter, so the
    // others pass "False".
    const auto record = [&](int attempt, std::string_view counter) {
      return fmt::format(
          " EventType=Level LevelNum={} AttemptNum={} Score=null LevelCollection1=Level LevelCollection2=Level"
          " MissionType=Normal MissionName=Level IsTutorial=null IncrementCounter={}",
          level, attempt, counter);
    };
    // Events from the middle of a level name the stage reached, while a start or a completion
    // names the number of stages.
    const std::string partWay = " levelUniqueID=3 chapter_id=1 stage_id=1";
    const std::string whole = fmt::format(" levelUniqueID=3 chapter_id=1 stage_count={}", waves);
    std::vector<std::string> texts;
    // Showing an ad reports less than collecting its reward, which also carries chapter and stage.
    for (const std::string_view place : {"energy_rv", "revive_rv"}) {
      texts.push_back(
          fmt::format("RewardedVideoShow Network=House Level={} Placement={} levelUniqueID=3", level, place));
      texts.push_back(fmt::format("RewardedVideoCollect Placement={} Reward=null Level={}{}", place, level, partWay));
    }
    texts.push_back("LevelFail" + record(1, "False") + partWay);
    // The only start is that of the retry: neither of the two restored runs reports one.
    texts.push_back("LevelStart" + record(2, counterAtStart) + whole);
    texts.push_back("LevelCompleted" + record(2, "False") + " Reward=null" + whole);
    return texts;
  }

  static std::vector<std::string> Texts(const std::vector<sdk::RecordedEvent>& events) {
    std::vector<std::string> texts;
    for (const sdk::RecordedEvent& event : events) texts.push_back(event.Text());
    return texts;
  }

  std::shared_ptr<sdk::RecordedEvents> events = sdk::RecordedEvents::Install(options);
  int level = 3;
  int waves = 0;
};

TEST_F(LevelReportsTest, AReleaseBuildReportsToBothReceivers) {
  Play();
  EXPECT_THAT(Texts(events->second), ElementsAreArray(ExpectedAtSecondSdk("True")));

  // The standard parameters between an event's own and its additional data are the facade's business.
  std::vector<std::string> sent;
  for (const sdk::RecordedEvent& event : events->attribution) {
    const std::string text = event.Text();
    const std::string data = event["additional_data"];
    // Keeps the event's own parameters and the tail of the additional data. Without the time
    // marker the whole text stays, but data that lacks levelUniqueID makes substr throw
    // std::out_of_range.
    sent.push_back(text.substr(0, text.find(" time_in_app=")) + ' ' + data.substr(data.find("\"levelUniqueID")));
  }
  const auto ad = [&](std::string_view name, std::string_view place) {
    return fmt::format("custom_event evName=reward_video_{} ad_type=RV placement={} level_num={}", name, place, level);
  };
  const auto attempt = [&](std::string_view name, int number) {
    return fmt::format(
        "custom_event evName=level_{} level_num={} level_attempt={} level_collection1=Level level_collection2=Level"
        " mission_type=Normal mission_name=Level",
        name, level, number);
  };
  const std::string shown = R"( ad_provider=House "levelUniqueID":3})";
  const std::string partWay = R"( "levelUniqueID":3,"chapter_id":1,"stage_id":1})";
  // In the format text {} takes the number of waves and the doubled brace prints as one: for 20
  // waves it ends in "stage_count":20}.
  const std::string whole = fmt::format(R"( "levelUniqueID":3,"chapter_id":1,"stage_count":{}}})", waves);
  EXPECT_THAT(sent, ElementsAre(ad("show", "energy_rv") + shown, ad("collect", "energy_rv") + partWay,
                                ad("show", "revive_rv") + shown, ad("collect", "revive_rv") + partWay,
                                attempt("fail", 1) + " time_in_level=0" + partWay, attempt("start", 2) + whole,
                                attempt("complete", 2) + " time_in_level=0" + whole));
  // One entry for each of the two ads watched.
  EXPECT_EQ(events->revenue.size(), 2U);
}

TEST_F(LevelReportsTest, ADebugBuildReportsToTheSecondSdkAlone) {
  // Set before Play, because the game first starts in there. In this build the counter stays
  // "False" even for the level start.
  options.buildFlags.isDebugBuild = true;
  Play();
  EXPECT_THAT(Texts(events->second), ElementsAreArray(ExpectedAtSecondSdk("False")));
  EXPECT_TRUE(events->attribution.empty());
}

}  // namespace
}  // namespace game
