// Hands each event to the publisher's facade, in a release build only, and then to the second analytics SDK.
#pragma once

#include "game/services/analytics/IAnalyticsService.h"

namespace game {

// Implements the four groups of events behind IAnalyticsService, one override per event. Game code
// does not call it directly but goes through AnalyticsExtensions::Fire, which picks the override
// and supplies an empty `extra` when none is given. No method depends on an earlier one, as the
// single field is fixed at construction.
class AnalyticsService final : public IAnalyticsService {
 public:
  AnalyticsService();

  void FeatureUnlocked(const FeatureUnlockedEventArgs& args, const ExtraData& extra) override;
  void MissionStarted(const MissionEventArgs& args, const ExtraData& extra) override;
  void MissionCompleted(const MissionCompletedEventArgs& args, const ExtraData& extra) override;
  void PowerUpUsed(const PowerUpUsedEventArgs& args, const ExtraData& extra) override;

  void EconomyEvent(const EconomyEventArgs& args, const ExtraData& extra) override;
  void InAppPurchaseEvent(const InAppPurchaseEventArgs& args, const ExtraData& extra) override;

  // LevelFail passes the caller's record on; the other four level methods work on a copy that the
  // facade may write to.
  void LevelStart(const LevelEventArgs& args, const ExtraData& extra) override;
  void LevelFail(const LevelEventArgs& args, const ExtraData& extra) override;
  void LevelRestart(const LevelEventArgs& args, const ExtraData& extra) override;
  void LevelAbandoned(const LevelEventArgs& args, const ExtraData& extra) override;
  void LevelComplete(const LevelCompleteEventArgs& args, const ExtraData& extra) override;

  void CrossPromoShow(const CrossPromoEventArgs& args, const ExtraData& extra) override;
  void RewardedVideoShow(const AdEventArgs& args, const ExtraData& extra) override;
  void RewardedVideoCollect(const AdRewardArgs& args, const ExtraData& extra) override;
  void InterstitialShow(const AdEventArgs& args, const ExtraData& extra) override;

 private:
  // Governs the publisher's facade alone; the second SDK gets events whatever its value.
  const bool _shouldSendToVantoAnalytics;
};

}  // namespace game
