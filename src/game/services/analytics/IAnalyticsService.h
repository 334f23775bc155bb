// The events that can be reported. Game code reaches them through AnalyticsExtensions::Fire.
#pragma once

#include "game/core/ServiceLocator.h"
#include "game/services/analytics/AnalyticsRecords.h"

namespace game {

// Declares the reportable events in four groups, by subject, and joins them into the one service
// type that AnalyticsExtensions resolves. Each event takes its record and its extra values by
// const reference, and neither has a default here: Fire fills in an empty `extra`. The virtual
// destructors let an implementation be deleted through any of the groups.
class IProgressionAnalyticEvents {
 public:
  virtual ~IProgressionAnalyticEvents() = default;

  virtual void FeatureUnlocked(const FeatureUnlockedEventArgs& args, const ExtraData& extra) = 0;
  virtual void MissionStarted(const MissionEventArgs& args, const ExtraData& extra) = 0;
  // Takes the derived record, so that the reward reaches the implementation without a cast.
  virtual void MissionCompleted(const MissionCompletedEventArgs& args, const ExtraData& extra) = 0;
  virtual void PowerUpUsed(const PowerUpUsedEventArgs& args, const ExtraData& extra) = 0;
};

// The two records have the same fields but are separate types, which is how Fire's overloads tell
// an economy event from an in-app purchase.
class IEconomyAnalyticsEvents {
 public:
  virtual ~IEconomyAnalyticsEvents() = default;

  virtual void EconomyEvent(const EconomyEventArgs& args, const ExtraData& extra) = 0;
  virtual void InAppPurchaseEvent(const InAppPurchaseEventArgs& args, const ExtraData& extra) = 0;
};

class ILevelAnalyticsEvents {
 public:
  virtual ~ILevelAnalyticsEvents() = default;

  virtual void LevelStart(const LevelEventArgs& args, const ExtraData& extra) = 0;
  virtual void LevelFail(const LevelEventArgs& args, const ExtraData& extra) = 0;
  virtual void LevelRestart(const LevelEventArgs& args, const ExtraData& extra) = 0;
  virtual void LevelAbandoned(const LevelEventArgs& args, const ExtraData& extra) = 0;
  virtual void LevelComplete(const LevelCompleteEventArgs& args, const ExtraData& extra) = 0;
};

class IAdvertisingAnalyticEvents {
 public:
  virtual ~IAdvertisingAnalyticEvents() = default;

  virtual void CrossPromoShow(const CrossPromoEventArgs& args, const ExtraData& extra) = 0;
  virtual void RewardedVideoShow(const AdEventArgs& args, const ExtraData& extra) = 0;
  virtual void RewardedVideoCollect(const AdRewardArgs& args, const ExtraData& extra) = 0;
  virtual void InterstitialShow(const AdEventArgs& args, const ExtraData& extra) = 0;
};

// Adds no events of its own. An implementation stays abstract until all fifteen from the four
// groups are overridden.
class IAnalyticsService : public IService,
                          public IProgressionAnalyticEvents,
                          public IEconomyAnalyticsEvents,
                          public ILevelAnalyticsEvents,
                          public IAdvertisingAnalyticEvents {};

}  // namespace game
