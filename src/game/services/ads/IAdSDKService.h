// The game's only contact with advertising.
#pragma once

#include <functional>
#include <string_view>

#include "game/core/ServiceLocator.h"
#include "sdk/IAdMediationSdk.h"

namespace game {

using sdk::AdInfo;

class IAdSDKService : public IService {
 public:
  // A rewarded advertisement was asked for and none is ready.
  Signal<> OnRewardNotReady;

  // Does nothing within two minutes of the last interstitial, or one minute of the last reward.
  virtual void ShowInterstitialAd() = 0;
  virtual void ShowBannerAd() = 0;
  virtual void HideBannerAd() = 0;

  // Replaces any pending request. Any callback may be empty. At most one of success and failure is called, failure
  // perhaps before this returns; none is called once the scene that asked has gone.
  virtual void ShowRewardedAd(std::string_view placement, std::function<void(const AdInfo&)> onAdDisplayedCallback,
                              std::function<void()> onSuccessCallback, std::function<void()> onFailedCallback = {}) = 0;
};

}  // namespace game
