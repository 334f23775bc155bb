// Starts the ad-mediation SDK, keeps each format loaded, and forwards what an impression pays.
#pragma once

#include "game/core/Prelude.h"
#include "sdk/IAdMediationSdk.h"

namespace game {

class AdSDKServiceContainer : public Component {
 public:
  // False when none is ready.
  bool ShowRewardedAd(std::string_view placement) { return Show(sdk::AdFormat::Rewarded, placement); }
  void ShowInterstitial() { Show(sdk::AdFormat::Interstitial); }
  void ToggleBannerVisibility(bool show);

  // The game uses neither of these formats, so nothing sets them up.
  void InitializeRewardedInterstitialAds() { InitializeFullScreenAds(sdk::AdFormat::RewardedInterstitial); }
  void ShowRewardedInterstitialAd() { Show(sdk::AdFormat::RewardedInterstitial); }
  void InitializeMRecAds() { InitializeAdView(sdk::AdFormat::MRec); }
  void ToggleMRecVisibility();

 private:
  void OnStart() override;
  void OnSdkInitialized();
  void InitializeFullScreenAds(sdk::AdFormat format);
  void InitializeAdView(sdk::AdFormat format);
  void Observe(sdk::AdFormat format);

  void LoadAd(sdk::AdFormat format);
  Task RetryLoad(sdk::AdFormat format);
  bool Show(sdk::AdFormat format, std::string_view placement = {});
  void TrackAdRevenue(const sdk::AdInfo& adInfo);

  bool _isBannerShowing = false;
  bool _isMRecShowing = false;
  sdk::PerFormat<int> _retryAttempts;  // Load failures in a row.
};

}  // namespace game
