/*
 * Runs the ad service against the local mediation, whose advertisement is a card in the world that
 * the tests can tap. A typical test waits for the load, asks for an advertisement, lets time pass
 * while the card is up and closes it. The outcome is read from three places: the callbacks noted
 * in `calls`, the log lines, and the time stamp in the preferences that holds interstitials back.
 */
#include "game/services/ads/AdSDKServiceContainer.h"
#include "game/services/ads/IAdSDKService.h"
#include "sdk/local/HouseBanner.h"
#include "sdk/local/HouseCard.h"
#include "sdk/local/LocalAdMediation.h"
#include "support/GameTest.h"
#include "support/RecordedEvents.h"

namespace game {
namespace {

using sdk::AdError;
using sdk::HouseCard;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdSDKServiceTest : public GameTest {
 protected:
  AdSDKServiceTest() {
    // Local time is an hour ahead of UTC, which shows that the stamps are written in local time.
    devices.wallClock.utcOffsetSeconds = 3600;
    StartWith([] { GameObject::Create("Camera").AddComponent<Camera>(); });
  }

  static IAdSDKService& Ads() { return *Resolve<IAdSDKService>(); }
  static sdk::LocalAdMediation& Sdk() { return sdk::LocalAdMediation::Current(); }
  Ref<HouseCard> Card() { return GetWorld().Find<HouseCard>(); }
  std::string Stamp() const { return devices.preferences.GetString("InterstitialTimeStamp"); }
  // To 07:00:10, local time, on 12/20/2026.
  void SetClock() { devices.wallClock.utcSeconds = 1'797'746'410; }

  void WaitForLoad() { Run(1); }
  void Request() {
    // Notes each callback in the order in which it comes, so that a test can compare the whole
    // course of one or more requests.
    Ads().ShowRewardedAd(
        "revive_rv", [this](const AdInfo& ad) { calls.push_back("displayed " + ad.networkName); },
        [this] { calls.emplace_back("success"); }, [this] { calls.emplace_back("failed"); });
  }
  // The step after the tap lets the closing reach the service before the test looks at the result.
  void CloseCardAfter(float seconds) {
    Run(seconds);
    Tap(*Card()->closeButton);
    Step();
  }

  // The members are set up before the constructor's body runs, so the recorder and the log capture
  // are in place when the app starts.
  std::shared_ptr<sdk::RecordedEvents> events = sdk::RecordedEvents::Install(options);
  std::vector<std::string> calls;
  std::vector<std::string> log;
  // Declared after `log`, so it is destroyed first and cannot write into a list that is gone.
  LogCapture capture{
      [this](LogLevel level, std::string_view line) { (level == LogLevel::Error ? errors : log).emplace_back(line); }};
};

TEST_F(AdSDKServiceTest, AnAdvertisementWatchedToItsEndGivesItsRewardOnce) {
  WaitForLoad();
  Request();
  // The game's time stands still while the card is up: 5.1 seconds pass below and this value stays
  // the same.
  const double gameTime = GetWorld().Time();
  Run(4.9f);
  EXPECT_FALSE(Card()->IsRewardEarned());
  Tap(*Card()->artButton);
  Run(0.2f);
  EXPECT_TRUE(Card()->IsRewardEarned());
  EXPECT_EQ(GetWorld().Time(), gameTime);

  SetClock();
  Tap(*Card()->continueButton);
  WaitForLoad();
  EXPECT_FALSE(Card());
  EXPECT_THAT(calls, ElementsAre("displayed House", "success"));
  // The stamp lies one minute before the closing at 07:00:10. As interstitials need two minutes,
  // the next one may come a minute after the reward.
  EXPECT_EQ(Stamp(), "12/20/2026 06:59:10");
  EXPECT_THAT(events->revenue, ElementsAre(testing::FieldsAre("House", 0.0, "USD")));
  EXPECT_THAT(log, ElementsAre("Ad SDK Initialized", "Loading interstitial ad...", "Loading rewarded ad...",
                               "Interstitial loaded", "Rewarded ad loaded", "Banner ad loaded",
                               "Showing rewarded ad...", "Rewarded ad displayed", "Rewarded ad revenue paid",
                               "Rewarded ad clicked", "Rewarded ad received reward", "Rewarded ad dismissed",
                               "Loading rewarded ad...", "Rewarded ad loaded"));
}

TEST_F(AdSDKServiceTest, ClosingEarlyFailsEvenAfterAnEarlierReward) {
  // The reward is earned at 5 seconds. The first round gets it and the second closes too early, so
  // a reward remembered from the first would wrongly turn its failure into a success.
  for (const float seconds : {5.1f, 4.8f}) {
    WaitForLoad();
    Request();
    CloseCardAfter(seconds);
  }
  EXPECT_THAT(calls, ElementsAre("displayed House", "success", "displayed House", "failed"));
}

TEST_F(AdSDKServiceTest, ARequestFailsAtOnceWhenNothingIsReadyOrTheDisplayFails) {
  Ads().OnRewardNotReady.Subscribe(GetWorld(), [this] { calls.emplace_back("not ready"); });
  Request();
  // Empty callbacks are allowed. This request adds just the second "not ready", while the one
  // after it has an advertisement and adds just "failed".
  Ads().ShowRewardedAd("energy_rv", {}, {});
  WaitForLoad();
  Sdk().displayError = AdError::DisplayFailed;
  Request();
  EXPECT_THAT(calls, ElementsAre("not ready", "failed", "not ready", "failed"));
  EXPECT_THAT(log, Contains("Rewarded ad failed to display with error code: DisplayFailed"));

  Sdk().displayError.reset();
  // A failed display uses up the advertisement, and a new one is loaded within this second.
  WaitForLoad();
  Request();
  EXPECT_TRUE(Card());
}

TEST_F(AdSDKServiceTest, ASecondRequestTakesTheRewardFromTheFirst) {
  WaitForLoad();
  Request();
  // Nothing is ready while the first card is up, so this fails at once, but it has already
  // replaced the first request's callbacks. The card then earns a reward that nobody is told of,
  // though the stamp is still written.
  Request();
  CloseCardAfter(6);
  EXPECT_THAT(calls, ElementsAre("displayed House", "failed"));
  EXPECT_NE(Stamp(), "");
}

TEST_F(AdSDKServiceTest, ACallbackMayAskAgain) {
  // Nothing is loaded yet, so this fails at once and asks again from within its own callback. The
  // service must not clear its callbacks after calling this one, or those of the new request would
  // be lost.
  Ads().ShowRewardedAd("revive_rv", {}, {}, [this] {
    WaitForLoad();
    Request();
  });
  CloseCardAfter(6);
  EXPECT_THAT(calls, ElementsAre("displayed House", "success"));
}

TEST_F(AdSDKServiceTest, ARewardThatComesAfterItsSceneHasGoneDoesNothing) {
  WaitForLoad();
  Request();
  Run(6);
  // The reward has been earned but the card is still open. The mediation reports the reward after
  // the scene load, and the request's success callback must stay silent.
  GetWorld().LoadScene(GetWorld().ActiveScene().index);
  Run(1);
  EXPECT_THAT(log, Contains("Rewarded ad received reward"));
  EXPECT_THAT(calls, ElementsAre("displayed House"));
}

TEST_F(AdSDKServiceTest, FailedLoadsBackOffAndASuccessStartsTheSeriesAgain) {
  // Gives the whole seconds of game time until the line is logged afresh. The limit of 100 leaves
  // room for the longest wait of 64.
  const auto waitFor = [this](const std::string& line) {
    const double start = GetWorld().Time();
    log.clear();
    EXPECT_TRUE(RunUntil([&] { return std::ranges::count(log, line) > 0; }, 100)) << line;
    return std::lround(GetWorld().Time() - start);
  };
  const auto nextWait = [&] {
    waitFor("Rewarded ad failed to load with error code: NoFill");
    return waitFor("Loading rewarded ad...");
  };
  Sdk().loadError = AdError::NoFill;
  // The wait doubles with each failure in a row and stays at 64 from the sixth on.
  for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(nextWait(), seconds);

  Sdk().loadError.reset();
  // The last wait ended as a load began, so that load now succeeds and ends the series.
  WaitForLoad();
  // Set before the card is closed, so that the load which follows the closing is the first failure
  // of a new series.
  Sdk().loadError = AdError::NoFill;
  Request();
  CloseCardAfter(1);
  EXPECT_EQ(nextWait(), 2);
}

TEST_F(AdSDKServiceTest, InterstitialsKeepTwoMinutesApart) {
  // Against a clock at 07:00:10, the first stamp is 119 seconds old and the second exactly 120,
  // which is enough. A stamp in the future holds the advertisement back, but one that cannot be
  // read does not. February 31 would also lie in the future if it were carried over into March, so
  // showing proves that it is rejected.
  const std::pair<std::string, bool> cases[] = {
      {"12/20/2026 06:58:11", false},
      {"12/20/2026 06:58:10", true},
      {"12/21/2026 00:00:00", false},
      {"", true},
      {"soon", true},
      {"02/31/2027 07:00:00", true},
  };
  for (const auto& [stamp, shows] : cases) {
    SCOPED_TRACE(stamp);
    WaitForLoad();
    // Set in every round, because the clock runs on while the test waits.
    SetClock();
    devices.preferences.Write("InterstitialTimeStamp", stamp);
    Ads().ShowInterstitialAd();
    EXPECT_EQ(Stamp(), shows ? "12/20/2026 07:00:10" : stamp);
    ASSERT_EQ(static_cast<bool>(Card()), shows);
    if (shows) CloseCardAfter(1);
  }
  EXPECT_EQ(events->second.at(0).Text(), "InterstitialShow Network=House Level=null Placement=interstitial");
}

TEST_F(AdSDKServiceTest, TheBannerShowsOnceAndOutlastsASceneLoad) {
  const Vec2 bottom{270, 20};
  WaitForLoad();
  EXPECT_FALSE(Pointer::ReceiverAt(bottom));
  log.clear();
  Ads().HideBannerAd();
  Ads().ShowBannerAd();
  Ads().ShowBannerAd();
  GetWorld().LoadScene(GetWorld().ActiveScene().index);
  Run(0.1f);
  Tap(bottom);
  Ads().HideBannerAd();
  EXPECT_FALSE(Pointer::ReceiverAt(bottom));
  // The list is exact: hiding a banner that is not shown and showing one that already is leave no
  // line.
  EXPECT_THAT(
      log, ElementsAre("Banner ad revenue paid", "Showing banner ad...", "Banner ad clicked", "Hiding banner ad..."));
}

TEST_F(AdSDKServiceTest, TheTwoUnusedFormatsWorkOnceTheyAreSetUp) {
  AdSDKServiceContainer& container = *GetWorld().Find<AdSDKServiceContainer>();
  WaitForLoad();
  log.clear();
  // Not set up yet, so this just logs that nothing is ready.
  container.ShowRewardedInterstitialAd();
  container.InitializeRewardedInterstitialAds();
  container.InitializeMRecAds();
  WaitForLoad();
  container.ToggleMRecVisibility();
  container.ShowRewardedInterstitialAd();
  CloseCardAfter(6);
  EXPECT_THAT(log, testing::IsSupersetOf({"Rewarded Interstitial Ad not ready", "MRec ad loaded",
                                          "MRec ad revenue paid", "Rewarded interstitial ad received reward"}));
  // Unlike a rewarded advertisement, this format leaves the interstitials' stamp alone.
  EXPECT_THAT(Stamp(), IsEmpty());
}

}  // namespace
}  // namespace game
