// Holds the one pending request for a rewarded advertisement, and paces the interstitials.
#pragma once

#include "game/services/ads/IAdSDKService.h"

namespace game {

class AdSDKServiceContainer;

class AdSDKService final : public IAdSDKService {
 public:
  // Subscribes before the container does, so a request ends before the next advertisement is loaded.
  explicit AdSDKService(AdSDKServiceContainer& serviceContainer);

  void ShowInterstitialAd() override;
  void ShowBannerAd() override;
  void HideBannerAd() override;
  void ShowRewardedAd(std::string_view placement, std::function<void(const AdInfo&)> onAdDisplayedCallback,
                      std::function<void()> onSuccessCallback, std::function<void()> onFailedCallback) override;

 private:
  struct Request {
    Ref<Scene> scene;  // Empty while idle.
    std::function<void(const AdInfo&)> onDisplayed;
    std::function<void()> onSuccess;
    std::function<void()> onFailed;
  };

  void OnAdDisplayedEvent(const AdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent();
  void OnInterstitialAdDisplayedEvent(const AdInfo& adInfo);
  void FailRequest();
  void EndRequest(std::function<void()> Request::*outcome);

  Ref<AdSDKServiceContainer> _serviceContainer;
  Request _request;
};

}  // namespace game
