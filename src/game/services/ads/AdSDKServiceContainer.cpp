/*
 * Sets up the mediation SDK and keeps its advertisements coming. OnStart only configures and
 * starts it; the formats are prepared when the SDK reports that it is initialized. From then on
 * notifications drive a loop for each full-screen format: load, show on request, and load again
 * once the advertisement is hidden or fails to display. A failed load is tried again after a wait
 * that depends on the format's count of failures. The banner stays outside this loop and is merely
 * created, then shown or hidden.
 */
#include "game/services/ads/AdSDKServiceContainer.h"

#include "game/services/ads/AdSettings.h"
#include "sdk/Sdks.h"

namespace game {
namespace {

using sdk::AdError;
using sdk::AdFormat;

// The wait before another load doubles with each failure, up to 2 to this power in seconds.
constexpr int MaxRetryExponent = 6;

// What the log calls a format.
struct FormatNames {
  std::string_view subject;   // "... loaded"
  std::string_view object;    // "Loading ... ad..."
  std::string_view notReady;  // "... Ad not ready"
};

// The two view formats have only a subject, because LoadAd and Show, which use the other names,
// are not called for them.
constexpr sdk::PerFormat<FormatNames> Names{{{
    {"Interstitial", "interstitial", "Interstitial"},
    {"Rewarded ad", "rewarded", "Rewarded"},
    {"Rewarded interstitial ad", "rewarded interstitial", "Rewarded Interstitial"},
    {"Banner ad"},
    {"MRec ad"},
}}};

sdk::IAdMediationSdk& Sdk() { return *sdk::Sdks::Current().ads; }
const AdSettings& Settings() { return Load<AdSettings>(AdSettings::Path); }
sdk::AdUnit UnitOf(AdFormat format) { return {format, Settings().unitIds[format]}; }

auto Logs(AdFormat format, std::string_view what) {
  // The handler runs long after this returns, so it captures by value. `what` is still only a
  // view, and its text must live on, as a literal does.
  return [=] { Log::Info("{} {}", Names[format].subject, what); };
}

auto LogsFailure(AdFormat format, std::string_view action) {
  return [=](AdError error) {
    Log::Info("{} failed to {} with error code: {}", Names[format].subject, action, sdk::NameOf(error));
  };
}

}  // namespace

void AdSDKServiceContainer::OnStart() {
  // Subscribed before Initialize, so the signal is caught however soon it comes.
  Sdk().initialized.Subscribe(this, &AdSDKServiceContainer::OnSdkInitialized);
  Sdk().SetCreativeDebuggerEnabled(false);
  Sdk().SetSdkKey(Settings().sdkKey);
  Sdk().Initialize();
}

void AdSDKServiceContainer::OnSdkInitialized() {
  Log::Info("Ad SDK Initialized");
  InitializeFullScreenAds(AdFormat::Interstitial);
  InitializeFullScreenAds(AdFormat::Rewarded);
  InitializeAdView(AdFormat::Banner);
  // Must follow InitializeAdView, which creates the view that this changes.
  Sdk().SetViewBackground(UnitOf(AdFormat::Banner), {0, 0, 0, 1});
}

void AdSDKServiceContainer::InitializeFullScreenAds(AdFormat format) {
  Observe(format);
  sdk::AdNotifications& on = Sdk().notifications[format];
  on.displayFailed.Subscribe(this, LogsFailure(format, "display"));
  on.hidden.Subscribe(this, Logs(format, "dismissed"));
  if (format != AdFormat::Interstitial) {
    on.displayed.Subscribe(this, Logs(format, "displayed"));
    on.rewardReceived.Subscribe(this, Logs(format, "received reward"));
  }

  // A success ends the run of failures, so the next failure waits 2 seconds again.
  on.loaded.Subscribe(this, [this, format] { _retryAttempts[format] = 0; });
  on.loadFailed.Subscribe(this, [this, format] { RetryLoad(format); });
  // Once an advertisement has failed to display or been closed, another is loaded at once, to be
  // ready for the next request.
  on.displayFailed.Subscribe(this, [this, format] { LoadAd(format); });
  on.hidden.Subscribe(this, [this, format] { LoadAd(format); });
  // Comes last, so that every handler is in place when the first load is answered.
  LoadAd(format);
}

void AdSDKServiceContainer::InitializeAdView(AdFormat format) {
  Observe(format);
  Sdk().CreateView(UnitOf(format), sdk::AdViewPosition::BottomCenter);
}

// What all formats have in common.
void AdSDKServiceContainer::Observe(AdFormat format) {
  sdk::AdNotifications& on = Sdk().notifications[format];
  on.loaded.Subscribe(this, Logs(format, "loaded"));
  on.loadFailed.Subscribe(this, LogsFailure(format, "load"));
  if (format != AdFormat::Interstitial) on.clicked.Subscribe(this, Logs(format, "clicked"));
  on.revenuePaid.Subscribe(this, Logs(format, "revenue paid"));
  on.revenuePaid.Subscribe(this, &AdSDKServiceContainer::TrackAdRevenue);
}

void AdSDKServiceContainer::LoadAd(AdFormat format) {
  Log::Info("Loading {} ad...", Names[format].object);
  Sdk().Load(UnitOf(format));
}

Task AdSDKServiceContainer::RetryLoad(AdFormat format) {
  // The count rises before it is used: the first failure in a row waits 1 << 1 = 2 seconds, the
  // third 8, the sixth and later ones 64. Only the exponent is capped, which also keeps the shift
  // within an int.
  const int exponent = std::min(MaxRetryExponent, ++_retryAttempts[format]);
  co_await Delay(std::chrono::seconds(1 << exponent));
  LoadAd(format);
}

bool AdSDKServiceContainer::Show(AdFormat format, std::string_view placement) {
  if (!Sdk().IsReady(UnitOf(format))) {
    Log::Info("{} Ad not ready", Names[format].notReady);
    return false;
  }
  Log::Info("Showing {} ad...", Names[format].object);
  Sdk().Show(UnitOf(format), placement);
  // True means that the SDK was asked to show it. Whether it was displayed is learned from the
  // notifications.
  return true;
}

void AdSDKServiceContainer::ToggleBannerVisibility(bool show) {
  // Repeated calls stop here. The flag starts as false, so hiding a banner that was never shown
  // does not reach the SDK.
  if (show == _isBannerShowing) return;
  _isBannerShowing = show;
  Sdk().SetViewVisible(UnitOf(AdFormat::Banner), show);
  Log::Info("{} banner ad...", show ? "Showing" : "Hiding");
}

void AdSDKServiceContainer::ToggleMRecVisibility() {
  _isMRecShowing = !_isMRecShowing;
  Sdk().SetViewVisible(UnitOf(AdFormat::MRec), _isMRecShowing);
}

// Observe subscribes this for each format it is given, so banner revenue is reported as well as
// that of full-screen advertisements.
void AdSDKServiceContainer::TrackAdRevenue(const sdk::AdInfo& adInfo) {
  sdk::Sdks::Current().attribution->TrackAdRevenue({adInfo.networkName, adInfo.revenue, "USD"});
}

}  // namespace game
