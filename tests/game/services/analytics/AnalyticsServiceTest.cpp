/*
 * Fires the game's event records and compares, as text, what arrives at two recorded receivers:
 * the attribution facade and the second SDK. One call of Fire serves both, but each has its own
 * names, fields and conditions. The second SDK is served at once, while the facade needs a moment
 * after the start and stays silent in debug and editor builds. Most tests therefore start through
 * StartAndWait before they fire, and then read the two lists of `events` side by side.
 */
#include "game/services/analytics/AnalyticsExtensions.h"
#include "game/services/analytics/SecondAnalyticsExtensions.h"
#include "support/GameTest.h"
#include "support/RecordedEvents.h"

namespace game {
namespace {

using AnalyticsExtensions::Fire;
using publisher::ReceiptStatus;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StartsWith;

std::vector<std::string> Texts(const std::vector<sdk::RecordedEvent>& events) {
  std::vector<std::string> texts;
  for (const auto& event : events) texts.push_back(event.Text());
  return texts;
}

class AnalyticsServiceTest : public GameTest {
 protected:
  // The flags must be set before the start. The second that follows lets the facade come up, and
  // it is counted in the times that the events carry.
  void StartAndWait(BuildFlags flags = {}) {
    options.buildFlags = flags;
    StartWith([] {});
    Run(1);
  }

  // A level that is lost in spite of a revival, and then, without another start, won.
  void FireTheGamesFiveEvents() {
    const LevelEventArgs level{.LevelNum = 7, .AttemptNum = 2};
    const ExtraData whole{{"levelUniqueID", 4}, {"chapter_id", 1}, {"stage_count", 9}};
    const ExtraData partWay{{"levelUniqueID", 4}, {"chapter_id", 1}, {"stage_id", 5}};
    Fire(level, LevelEventTypeEnum::Start, whole);
    // Time between the start and the failure, which the facade reports as the time spent in the
    // level.
    Run(2.75f);
    Fire(AdEventArgs{.Network = "House", .Level = 7, .Placement = "revive_rv"}, AdEventType::RewardedVideo,
         {{"levelUniqueID", 4}});
    Fire(AdRewardArgs{.Placement = "revive_rv", .Level = 7}, partWay);
    Fire(level, LevelEventTypeEnum::Fail, partWay);
    Fire(LevelCompleteEventArgs(level), whole);
  }

  // Just the start's IncrementCounter differs between builds. In these tests it is True where the
  // facade was already running when the level started, and False elsewhere.
  static std::vector<std::string> ExpectedAtSecondSdk(const std::string& counterAtStart) {
    const std::string level =
        " EventType=Level LevelNum=7 AttemptNum=2 Score=null LevelCollection1=Level LevelCollection2=Level"
        " MissionType=Normal MissionName=Level IsTutorial=null IncrementCounter=";
    return {"LevelStart" + level + counterAtStart + " levelUniqueID=4 chapter_id=1 stage_count=9",
            "RewardedVideoShow Network=House Level=7 Placement=revive_rv levelUniqueID=4",
            "RewardedVideoCollect Placement=revive_rv Reward=null Level=7 levelUniqueID=4 chapter_id=1 stage_id=5",
            "LevelFail" + level + "False levelUniqueID=4 chapter_id=1 stage_id=5",
            "LevelCompleted" + level + "False Reward=null levelUniqueID=4 chapter_id=1 stage_count=9"};
  }

  // Made together with the fixture, so the options hold the recorder before a test starts the app.
  std::shared_ptr<sdk::RecordedEvents> events = sdk::RecordedEvents::Install(options);
};

TEST_F(AnalyticsServiceTest, AReleaseBuildReportsTheGamesEventsToBothReceivers) {
  devices.wallClock.utcSeconds = 1'797'746'409.1;  // 12/20/2026 06:00:09
  devices.wallClock.utcOffsetSeconds = 3600;
  StartAndWait();
  FireTheGamesFiveEvents();
  EXPECT_THAT(Texts(events->second), ElementsAreArray(ExpectedAtSecondSdk("True")));

  // The time in the app is rounded: 1 + 2.75 is 3.75 and is sent as 4. The time stamp is cut to
  // whole seconds, so 9.1 + 3.75 is 12.85 and is sent as 12. It is in UTC, in spite of the offset
  // of one hour.
  const auto event = [](const std::string& own, int sequence, std::string_view openLevels, std::string_view extra) {
    return fmt::format(
        "custom_event evName={} {} sequence_id={} event_sequence_id=1 user_global_mission=[] user_global_level=[{}]"
        " debug=false store=False user_tutorial=False"
        R"( additional_data={{"coreVersion":"1.0.0","analyticsVersion":"1.0.0","levelUniqueID":4{}}})",
        own,
        sequence == 1 ? "time_in_app=1 timestamp=12/20/2026 06:00:10" : "time_in_app=4 timestamp=12/20/2026 06:00:12",
        sequence, openLevels, extra);
  };
  const std::string level =
      " level_num=7 level_attempt=2 level_collection1=Level level_collection2=Level mission_type=Normal"
      " mission_name=Level";
  const std::string ad = " ad_type=RV placement=revive_rv level_num=7";
  const std::string open = R"({"levelNum":7,"missionName":"Level"})";
  // Both begin with a comma because they continue the JSON after levelUniqueID, which all five
  // events carry. The shown advertisement has nothing more to add.
  const std::string whole = R"(,"chapter_id":1,"stage_count":9)";
  const std::string partWay = R"(,"chapter_id":1,"stage_id":5)";
  // The 2.75 seconds in the level are cut to 2. The failure has already closed the level in its
  // own record, so its list of open levels is empty, and the completion after it has no start to
  // count from and reports 0.
  EXPECT_THAT(Texts(events->attribution),
              ElementsAre(event("level_start" + level, 1, open, whole),
                          event("reward_video_show" + ad + " ad_provider=House", 2, open, ""),
                          event("reward_video_collect" + ad, 3, open, partWay),
                          event("level_fail" + level + " time_in_level=2", 4, "", partWay),
                          event("level_complete" + level + " time_in_level=0", 5, "", whole)));
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(AnalyticsServiceTest, ADebugBuildAndTheEditorLeaveTheFacadeOut) {
  for (const BuildFlags flags : {BuildFlags{.isDebugBuild = true}, BuildFlags{.isEditor = true}}) {
    // The recorder outlasts the restart, so the first round's events would otherwise be counted
    // again.
    events->second.clear();
    StartAndWait(flags);
    FireTheGamesFiveEvents();
    EXPECT_THAT(Texts(events->second), ElementsAreArray(ExpectedAtSecondSdk("False")));
    EXPECT_THAT(events->attribution, IsEmpty());
  }
}

TEST_F(AnalyticsServiceTest, TheSecondSdkDoesNotWaitForTheFacade) {
  // Fires while the app is still starting. The second SDK has the event at once, and the facade
  // delivers it after it has come up, so an early event is delayed and not lost.
  StartWith([] { Fire(LevelEventArgs{.MissionName = ""}, LevelEventTypeEnum::Start); });
  EXPECT_EQ(events->second.at(0)["IncrementCounter"], "False");
  // An empty mission name is sent as null, not as an empty text.
  EXPECT_EQ(events->second.at(0)["MissionName"], "null");
  EXPECT_THAT(events->attribution, IsEmpty());
  Run(0.1f);
  EXPECT_EQ(events->attribution.at(0)["evName"], "level_start");
}

TEST_F(AnalyticsServiceTest, EveryOtherRecordFindsItsRoute) {
  StartAndWait();
  const ExtraData extra{{"x", 1}};
  const MissionCompletedEventArgs completed;
  // An unknown level event throws, while an unknown kind of advertisement is passed over in
  // silence. Neither leaves a record, so the routes below begin with the restart.
  EXPECT_THROW(Fire(LevelEventArgs{}, LevelEventTypeEnum{7}), std::out_of_range);
  Fire(AdEventArgs{}, AdEventType{5});
  Fire(LevelEventArgs{}, LevelEventTypeEnum::Restart, extra);
  Fire(LevelEventArgs{}, LevelEventTypeEnum::Abandoned, extra);
  Fire(AdEventArgs{}, AdEventType::Interstitial, extra);
  Fire(CrossPromoEventArgs{}, extra);
  Fire(FeatureUnlockedEventArgs{}, extra);
  Fire(PowerUpUsedEventArgs{}, extra);
  Fire(MissionEventArgs{}, extra);
  // The reference hides the type, yet the record must still go out as a completed mission, so the
  // route depends on the object itself and not on the declared type.
  Fire(static_cast<const MissionEventArgs&>(completed), extra);

  std::vector<std::string> routes;
  // Pairs the records by position, which works because each of these events reaches both receivers
  // in the same order. A facade that missed one at the end would make `at` throw.
  for (std::size_t i = 0; i < events->second.size(); ++i) {
    const sdk::RecordedEvent& sent = events->attribution.at(i);
    // The extra values come last in the JSON. The cross promotion is the one record here whose
    // extra does not reach the facade.
    const bool hasExtra = sent["additional_data"].ends_with(R"("x":1})");
    routes.push_back(events->second[i].name + ' ' + sent["evName"] + (hasExtra ? "" : " (no extra)"));
  }
  EXPECT_THAT(routes, ElementsAre("LevelRestart level_restart", "LevelAbandoned level_abandoned",
                                  "InterstitialShow interstitial_show", "CrossPromoShow cross_promo_show (no extra)",
                                  "FeatureUnlocked feature_unlocked", "PowerUpUsed powerup_used",
                                  "MissionStarted mission_started", "MissionCompleted mission_complete"));
  EXPECT_THAT(events->second.back().Text(), testing::EndsWith("IncrementCounter=False Reward=null x=1"));
}

TEST(AnalyticsHooksTest, TheHooksForGlobalValuesAndCohortsChangeNothing) {
  ExtraData extra{{"levelUniqueID", 4}};
  // Compares addresses: the hook returns the very object it was given, not a copy.
  EXPECT_EQ(&AnalyticsExtensions::AddGlobalEventParameters(extra), &extra);
  ASSERT_EQ(extra.size(), 1U);
  EXPECT_EQ(extra.Find("levelUniqueID")->Text(), "4");
  sdk::Parameters texts{{"LevelNum", "3"}};
  SecondAnalyticsExtensions::TryAddAbCohort(texts);
  EXPECT_THAT(texts, ElementsAre(std::pair<std::string, std::string>("LevelNum", "3")));
}

TEST_F(AnalyticsServiceTest, APurchaseTakesTheFormThatItsRecordFills) {
  StartAndWait();
  // Works for each record type that has these four constructors. The type_identity argument
  // carries nothing but the type, so the lambda can be called without naming its template
  // parameter.
  const auto fireEveryForm = [&]<class Args>(std::type_identity<Args>, const std::string& payload) {
    // The second SDK's list is not cleared and grows over both calls, which is why the checks
    // below take its first and its last entry.
    events->attribution.clear();
    const auto status = ReceiptStatus::Unknown;
    // Real money buys virtual currency here, so the facade gets 0.99 USD as spent and 50 gems as
    // received.
    Fire(Args(50, "gems", "hard", "USD", 0.99f, "pouch", "p", "t", "shop", status));
    Fire(Args("axe", std::nullopt, publisher::Product{.items = {{"Axe", "weapon", 1}}}, "shop", "p", "t", status));
    Fire(Args(publisher::Transaction{.name = "deal"}, "p", "t", "shop", status));
    // Has no purchase name and does not reach the facade: four records are fired and three are
    // expected below. The second SDK still gets it.
    Fire(Args(std::nullopt, "p", "t", "shop", status), {{"x", 1}});

    const std::string head = "custom_event evName=" + payload + " purchase_name=";
    const std::string receipt = " purchase_location=shop product_id=p transaction_id=t receipt_status=Unknown";
    EXPECT_THAT(
        Texts(events->attribution),
        ElementsAre(
            StartsWith(head + R"(pouch spent_products={"items":[],"realCurrency":{"type":"USD","amount":0.99},)" +
                       R"("virtualCurrencies":[]} received_products={"items":[],"realCurrency":null,)" +
                       R"("virtualCurrencies":[{"name":"gems","type":"hard","amount":50}]})" + receipt),
            StartsWith(head + R"(axe received_products={"items":[{"name":"Axe","type":"weapon","amount":1}],)" +
                       R"("realCurrency":null,"virtualCurrencies":[]})" + receipt),
            StartsWith(head + "deal" + receipt)));
  };

  fireEveryForm(std::type_identity<EconomyEventArgs>(), "economy");
  EXPECT_EQ(events->second.at(0).Text(),
            "EconomyEvent PurchaseName=pouch Transaction=null VirtualCurrencyName=gems VirtualCurrencyType=hard"
            " RealCurrencyType=USD VirtualCurrencyAmount=50 RealCurrencyAmount=0.99 SpentProducts=null"
            " ReceivedProducts=null PurchaseLocation=shop ProductID=p TransactionID=t ReceiptStatus=Unknown");
  // Must hold before the second call, so that the warnings counted below come from the in-app
  // purchases alone.
  EXPECT_THAT(warnings, IsEmpty());

  fireEveryForm(std::type_identity<InAppPurchaseEventArgs>(), "inapp_purchase");
  EXPECT_EQ(events->second.back().Text(), "InAppPurchase x=1");
  EXPECT_THAT(warnings, testing::Contains("Second Analytics Event Args is not implemented : InAppPurchase").Times(4));
  // Three and not four, because the last form carries the extra value x and so is not empty.
  EXPECT_THAT(warnings, testing::Contains("Second Analytics Event Args is empty : InAppPurchase").Times(3));
}

}  // namespace
}  // namespace game
