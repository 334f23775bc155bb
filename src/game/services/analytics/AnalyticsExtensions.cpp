/*
 * Routes each reported record to the analytics service: overload choice by record type, plus the
 * type argument for level and ad events, decides which service method runs. The overloads share a
 * single service, looked up on first use and then kept in the current World. They hold no other
 * state, and each hands `extra` on unchanged.
 */
#include "game/services/analytics/AnalyticsExtensions.h"

#include <stdexcept>

#include "game/services/analytics/IAnalyticsService.h"

namespace game::AnalyticsExtensions {
namespace {

IAnalyticsService& Service() {
  struct Binding {
    Ref<IAnalyticsService> service;
  };
  // This is a reference into the world's Binding, so the assignment below stores the service there
  // and later calls skip Resolve.
  Ref<IAnalyticsService>& service = World::Current().Get<Binding>().service;
  if (!service) service = Resolve<IAnalyticsService>();
  return *service;
}

}  // namespace

void Fire(const LevelEventArgs& args, LevelEventTypeEnum type, const ExtraData& extra) {
  // Each named type returns from its case, so only a value outside the enum reaches the throw: a
  // cast 4 gives "type: 4 is no kind of level event".
  switch (type) {
    case LevelEventTypeEnum::Start: return Service().LevelStart(args, extra);
    case LevelEventTypeEnum::Fail: return Service().LevelFail(args, extra);
    case LevelEventTypeEnum::Restart: return Service().LevelRestart(args, extra);
    case LevelEventTypeEnum::Abandoned: return Service().LevelAbandoned(args, extra);
  }
  throw std::out_of_range(fmt::format("type: {} is no kind of level event", static_cast<int>(type)));
}

void Fire(const LevelCompleteEventArgs& args, const ExtraData& extra) { Service().LevelComplete(args, extra); }
void Fire(const EconomyEventArgs& args, const ExtraData& extra) { Service().EconomyEvent(args, extra); }
void Fire(const InAppPurchaseEventArgs& args, const ExtraData& extra) { Service().InAppPurchaseEvent(args, extra); }
void Fire(const CrossPromoEventArgs& args, const ExtraData& extra) { Service().CrossPromoShow(args, extra); }

void Fire(const AdEventArgs& args, AdEventType type, const ExtraData& extra) {
  // Service() is called inside the branches, so an unnamed type does not even bind the service.
  if (type == AdEventType::RewardedVideo) Service().RewardedVideoShow(args, extra);
  if (type == AdEventType::Interstitial) Service().InterstitialShow(args, extra);
}

void Fire(const AdRewardArgs& args, const ExtraData& extra) { Service().RewardedVideoCollect(args, extra); }
void Fire(const FeatureUnlockedEventArgs& args, const ExtraData& extra) { Service().FeatureUnlocked(args, extra); }

void Fire(const MissionEventArgs& args, const ExtraData& extra) {
  // typeid matches the exact type, which makes the cast below valid. A class derived from
  // MissionCompletedEventArgs would be reported as started.
  if (typeid(args) == typeid(MissionCompletedEventArgs)) {
    Service().MissionCompleted(static_cast<const MissionCompletedEventArgs&>(args), extra);
  } else {
    Service().MissionStarted(args, extra);
  }
}

void Fire(const PowerUpUsedEventArgs& args, const ExtraData& extra) { Service().PowerUpUsed(args, extra); }

ExtraData& AddGlobalEventParameters(ExtraData& extra) { return extra; }

}  // namespace game::AnalyticsExtensions
