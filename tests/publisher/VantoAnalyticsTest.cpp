/*
 * Checks the analytics calls from the game's side to the events that come out at the other end. A
 * call on VantoAnalytics becomes an action that waits in the module's scheduler until the module
 * is ready and not held, and then writes an event to a recorder. The tests read single fields of
 * the recorded events in the order they were sent. Counters live in the device's preferences and
 * so outlast a restart of the game.
 */
#include <limits>

#include "publisher/AnalyticsModule.h"
#include "publisher/VantoAnalytics.h"
#include "support/GameTest.h"
#include "support/RecordedEvents.h"

namespace VantoStudios::Suite::Analytics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VantoAnalyticsTest : public game::GameTest {
 protected:
  // The recorder below is a member with an initializer, so it is installed in the options before
  // this body starts the game.
  VantoAnalyticsTest() {
    StartWith([] {});
  }

  static AnalyticsModule& Module() { return AnalyticsModule::Current(); }
  // Shared, because LevelStart writes into the record when its action runs, and the test looks at
  // it afterwards.
  static auto Record(LevelEventArgs args) { return std::make_shared<LevelEventArgs>(args); }
  void WaitForModule() { Run(0.1f); }

  // One value per recorded event, so an event without the field shows as "(absent)" and still
  // keeps its place.
  std::vector<std::string> Sent(std::string_view key) const {
    std::vector<std::string> values;
    for (const auto& event : events->attribution) values.push_back(event[key]);
    return values;
  }

  std::shared_ptr<sdk::RecordedEvents> events = sdk::RecordedEvents::Install(options);
};

TEST_F(VantoAnalyticsTest, CallsWaitInOrderUntilTheModuleIsReadyAndWhileTheyAreHeld) {
  const auto level = Record({});
  VantoAnalytics::LevelStart(level);
  VantoAnalytics::RewardVideoShow({});
  // Releasing does not get round the wait for readiness: nothing is sent, and the record is still
  // untouched.
  Module().scheduler.ReleaseHeldEvents();
  EXPECT_THAT(events->attribution, IsEmpty());
  EXPECT_FALSE(level->IncrementCounter);

  WaitForModule();
  EXPECT_THAT(Sent("evName"), ElementsAre("level_start", "reward_video_show"));
  EXPECT_TRUE(level->IncrementCounter);

  Module().scheduler.HoldEvents();
  VantoAnalytics::RewardVideoCollect({});
  // Time alone does not send a held event. The release below does so at once, without another
  // frame.
  Run(1);
  EXPECT_EQ(events->attribution.size(), 2U);
  Module().scheduler.ReleaseHeldEvents();
  EXPECT_EQ(events->attribution.size(), 3U);
}

TEST_F(VantoAnalyticsTest, AFailingActionIsLoggedAndLeavesTheRestForTheNextDrain) {
  Module().attemptProvider = [](const LevelEventArgs&) -> int { throw std::runtime_error("no attempts"); };
  VantoAnalytics::LevelStart(Record({}));
  VantoAnalytics::RewardVideoShow({});
  // The first action throws, which ends this drain before the reward event is reached.
  WaitForModule();
  EXPECT_THAT(events->attribution, IsEmpty());
  Module().scheduler.ReleaseHeldEvents();
  VantoAnalytics::LevelRestart(Record({}));
  EXPECT_THAT(Sent("evName"), ElementsAre("reward_video_show"));
  // One error from the start and one from the restart. A failed action is dropped, as trying it
  // again would have logged a third.
  EXPECT_THAT(TakeErrors(), ElementsAre("no attempts", "no attempts"));
}

TEST_F(VantoAnalyticsTest, CountersOutlastARestartAndSkipWhatTheFilterRejects) {
  VantoAnalytics::RewardVideoShow({});
  WaitForModule();
  Start();
  WaitForModule();
  // Set after the restart, on the module that is current then. FR is not in the list, so the next
  // call is neither sent nor counted. NZ then matches "nz", as case does not matter.
  Module().filter = {.countryCodes = {{"se", "nz"}}, .deviceCountryCode = "FR"};
  VantoAnalytics::RewardVideoShow({});
  Module().filter.deviceCountryCode = "NZ";
  VantoAnalytics::RewardVideoShow({});
  VantoAnalytics::RewardVideoCollect({});
  EXPECT_THAT(Sent("event_sequence_id"), ElementsAre("1", "2", "1"));
  // The store holds the number for the next event: after 1 and 2 were sent it is 3. The collect
  // event counts on its own and starts at 1.
  EXPECT_EQ(devices.preferences.GetInt("VS_Counter_reward_video_show"), 3);
  EXPECT_EQ(Sent("level_num").back(), "(absent)");
}

// The store may hold anything, and a count that has reached the top of its range stays there.
TEST_F(VantoAnalyticsTest, ACounterAtTheTopOfItsRangeStaysThere) {
  constexpr int Top = std::numeric_limits<int>::max();
  devices.preferences.Write("VS_Counter_reward_video_show", Top);
  WaitForModule();
  VantoAnalytics::RewardVideoShow({});
  VantoAnalytics::RewardVideoShow({});
  // The first event uses the stored value as it is, and the second shows that it was not raised,
  // which would overflow an int.
  EXPECT_THAT(Sent("event_sequence_id"), ElementsAre(std::to_string(Top), std::to_string(Top)));
  EXPECT_EQ(devices.preferences.GetInt("VS_Counter_reward_video_show"), Top);
}

TEST_F(VantoAnalyticsTest, AdditionalDataKeepsTheFirstOfEachKey) {
  WaitForModule();
  Module().globalAdditionalData = {{"build", "a \"b\""}};
  Module().abCohorts = {{"shop", "B"}};
  // The module's own entries come first, then the global ones, then those of the call, so this
  // coreVersion comes too late and is dropped with a warning.
  VantoAnalytics::FeatureUnlocked({}, {{"coreVersion", 9}, {"ratio", 0.1f}, {"kind", EventType::Mission}});
  EXPECT_THAT(Sent("additional_data"),
              ElementsAre(R"({"coreVersion":"1.0.0","analyticsVersion":"1.0.0","build":"a \"b\"","ratio":0.1,)"
                          R"("kind":"Mission"})"));
  EXPECT_THAT(Sent("ab_cohort"), ElementsAre(R"({"shop":"B"})"));
  EXPECT_THAT(warnings, ElementsAre("Duplicate key in additional data: coreVersion. First value will be used."));
}

TEST_F(VantoAnalyticsTest, ALevelWhoseStartWasNeverSeenEndsAfterNoTime) {
  VantoAnalytics::LevelStart(Record({.LevelNum = 1}));
  Run(3);
  VantoAnalytics::LevelFail({.LevelNum = 2}, {}, "overrun");
  VantoAnalytics::LevelComplete(std::make_shared<LevelCompleteEventArgs>(LevelEventArgs{.LevelNum = 2}));
  // Only level 1 was started, so the three seconds since then must not be charged to level 2,
  // which reports 0. The start event itself carries no time.
  EXPECT_THAT(Sent("time_in_level"), ElementsAre("(absent)", "0", "0"));
  EXPECT_THAT(Sent("fail_reason"), testing::Each("(absent)"));
}

TEST_F(VantoAnalyticsTest, LevelsSetTheAttemptTheScoreAndTheTutorialMark) {
  WaitForModule();
  Module().attemptProvider = [](const LevelEventArgs& level) { return level.LevelNum + 10; };
  const auto lesson = Record({.LevelNum = 1, .Score = 40, .MissionName = "Lesson", .IsTutorial = true});
  VantoAnalytics::LevelStart(lesson);
  // The provider's 1 + 10 is written back into the caller's record.
  EXPECT_EQ(lesson->AttemptNum, 11);
  VantoAnalytics::LevelComplete(std::make_shared<LevelCompleteEventArgs>(LevelEventArgs{.IsTutorial = true}));
  VantoAnalytics::LevelComplete(std::make_shared<LevelCompleteEventArgs>(*lesson));
  // The second event has the default level number 0, hence 10, and no score. The third copies the
  // lesson, with its number and its score of 40.
  EXPECT_THAT(Sent("level_attempt"), ElementsAre("11", "10", "11"));
  EXPECT_THAT(Sent("user_score"), ElementsAre("40", "(absent)", "40"));
  // Completing the lesson that was started turns the mark to False, while completing the tutorial
  // record without a name before it leaves it True.
  EXPECT_THAT(Sent("user_tutorial"), ElementsAre("True", "True", "False"));
}

}  // namespace
}  // namespace VantoStudios::Suite::Analytics
