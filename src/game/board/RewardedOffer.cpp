/*
 * Shows a rewarded advertisement and hangs two callbacks on it: one reports that it was displayed,
 * the other reports the reward and then grants it.
 */
#include "game/board/RewardedOffer.h"

#include "game/battle/StageController.h"
#include "game/services/ads/IAdSDKService.h"
#include "game/services/analytics/AnalyticsExtensions.h"

namespace game {

void OfferForReward(const std::string& placement, StageController& stage, std::function<void()> reward) {
  const auto onDisplayed = [placement, stage = Ref(stage)](const AdInfo& ad) {
    AnalyticsExtensions::Fire(AdEventArgs{.Network = ad.networkName, .Level = stage->level, .Placement = placement},
                              AdEventType::RewardedVideo, {{"levelUniqueID", stage->uniqueLevel}});
  };
  // Everything is captured by value, with the stage as a Ref, because the callback may run after
  // this function has returned.
  const auto onRewarded = [placement, stage = Ref(stage), reward = std::move(reward)] {
    AnalyticsExtensions::Fire(AdRewardArgs{.Placement = placement, .Level = stage->level}, WaveExtras(*stage));
    reward();
  };
  Resolve<IAdSDKService>()->ShowRewardedAd(placement, onDisplayed, onRewarded);
}

ExtraData WaveExtras(const StageController& stage) {
  return {{"levelUniqueID", stage.uniqueLevel}, {"chapter_id", stage.chapterId}, {"stage_id", stage.stage}};
}

}  // namespace game
