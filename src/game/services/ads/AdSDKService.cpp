/*
 * Carries a rewarded request from the call that makes it to its one outcome, and spaces
 * interstitials by a time stamp in the preferences. ShowRewardedAd stores the callbacks, and the
 * SDK's notifications, subscribed to in the constructor, decide later which of them runs.
 * Interstitials do not touch the request, but a reward also writes their stamp, so both kinds of
 * advertisement share one pace.
 */
#include "game/services/ads/AdSDKService.h"

#include <utility>

#include "engine/device/DateText.h"
#include "game/data/PreferenceKeys.h"
#include "game/services/ads/AdSDKServiceContainer.h"
#include "game/services/analytics/AnalyticsExtensions.h"
#include "sdk/Sdks.h"

namespace game {
namespace {

constexpr double InterstitialGapSeconds = 120;
// A reward counts as an interstitial shown this long ago.
constexpr double RewardStampAgeSeconds = 60;

double LocalTime() {
  const WallClock& clock = World::Current().devices.wallClock;
  return clock.UtcSeconds() + clock.UtcOffsetSeconds();
}

void WriteStamp(double localTime) { Preferences().Write(PreferenceKeys::InterstitialTimeStamp, FormatDate(localTime)); }

}  // namespace

AdSDKService::AdSDKService(AdSDKServiceContainer& serviceContainer) : _serviceContainer(serviceContainer) {
  auto& notifications = sdk::Sdks::Current().ads->notifications;
  sdk::AdNotifications& rewarded = notifications[sdk::AdFormat::Rewarded];
  rewarded.displayed.Subscribe(this, &AdSDKService::OnAdDisplayedEvent);
  rewarded.loadFailed.Subscribe(this, &AdSDKService::FailRequest);
  rewarded.displayFailed.Subscribe(this, &AdSDKService::FailRequest);
  // Closing the advertisement counts as failure only if no reward came first. A reward has already
  // emptied the request, and ending an empty one calls nothing.
  rewarded.hidden.Subscribe(this, &AdSDKService::FailRequest);
  rewarded.rewardReceived.Subscribe(this, &AdSDKService::OnRewardedAdReceivedRewardEvent);
  notifications[sdk::AdFormat::Interstitial].displayed.Subscribe(this, &AdSDKService::OnInterstitialAdDisplayedEvent);
}

void AdSDKService::ShowInterstitialAd() {
  const double now = LocalTime();
  const std::optional<double> stamp = ParseDate(Preferences().GetString(PreferenceKeys::InterstitialTimeStamp));
  // A stamp 90 seconds old stops the interstitial and one 120 seconds old lets it through. With no
  // readable stamp, it goes ahead.
  if (stamp && now - *stamp < InterstitialGapSeconds) return;
  WriteStamp(now);
  _serviceContainer->ShowInterstitial();
}

void AdSDKService::ShowBannerAd() { _serviceContainer->ToggleBannerVisibility(true); }
void AdSDKService::HideBannerAd() { _serviceContainer->ToggleBannerVisibility(false); }

void AdSDKService::ShowRewardedAd(std::string_view placement, std::function<void(const AdInfo&)> onAdDisplayedCallback,
                                  std::function<void()> onSuccessCallback, std::function<void()> onFailedCallback) {
  _request = {World::Current().ActiveScene(), std::move(onAdDisplayedCallback), std::move(onSuccessCallback),
              std::move(onFailedCallback)};
  // The request is stored before this call, so a notification raised during it already finds the
  // new callbacks.
  if (_serviceContainer->ShowRewardedAd(placement)) return;
  OnRewardNotReady();
  // An advertisement that was never shown will not report being hidden, so the request has to be
  // ended here.
  FailRequest();
}

// Being displayed does not end the request; the reward or the closing that follows still needs it.
void AdSDKService::OnAdDisplayedEvent(const AdInfo& adInfo) {
  const Request request = _request;  // The callback may replace it.
  if (request.scene && request.onDisplayed) request.onDisplayed(adInfo);
}

void AdSDKService::OnRewardedAdReceivedRewardEvent() {
  EndRequest(&Request::onSuccess);
  // Setting the stamp 60 seconds back leaves 120 - 60 = 60 seconds until an interstitial may be
  // shown.
  WriteStamp(LocalTime() - RewardStampAgeSeconds);
}

void AdSDKService::OnInterstitialAdDisplayedEvent(const AdInfo& adInfo) {
  AnalyticsExtensions::Fire(AdEventArgs{.Network = adInfo.networkName, .Placement = "interstitial"},
                            AdEventType::Interstitial);
}

void AdSDKService::FailRequest() { EndRequest(&Request::onFailed); }

// Goes idle first, so that a callback which throws is not followed by the other, and one that asks again is heard.
void AdSDKService::EndRequest(std::function<void()> Request::*outcome) {
  const Request request = std::exchange(_request, {});
  // `outcome` points to a member of Request, so success and failure share this one way out.
  if (request.scene && request.*outcome) (request.*outcome)();
}

}  // namespace game
