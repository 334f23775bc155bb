// The one way in which game code reports an event:
//
//   AnalyticsExtensions::Fire(LevelEventArgs{.LevelNum = 3, .AttemptNum = 1}, LevelEventTypeEnum::Start,
//                             {{"levelUniqueID", 3}});
#pragma once

#include "game/services/analytics/AnalyticsRecords.h"

namespace game {

enum class LevelEventTypeEnum { Start, Fail, Restart, Abandoned };
enum class AdEventType { RewardedVideo, Interstitial };

// The first report binds to the registered analytics service for the rest of the process.
namespace AnalyticsExtensions {

// Throws std::out_of_range for a type that has no name.
void Fire(const LevelEventArgs& args, LevelEventTypeEnum type, const ExtraData& extra = {});
void Fire(const LevelCompleteEventArgs& args, const ExtraData& extra = {});
void Fire(const EconomyEventArgs& args, const ExtraData& extra = {});
void Fire(const InAppPurchaseEventArgs& args, const ExtraData& extra = {});
void Fire(const CrossPromoEventArgs& args, const ExtraData& extra = {});
// Does nothing for a type that has no name.
void Fire(const AdEventArgs& args, AdEventType type, const ExtraData& extra = {});
void Fire(const AdRewardArgs& args, const ExtraData& extra = {});
void Fire(const FeatureUnlockedEventArgs& args, const ExtraData& extra = {});
// A MissionCompletedEventArgs completes the mission; any other record starts it.
void Fire(const MissionEventArgs& args, const ExtraData& extra = {});
void Fire(const PowerUpUsedEventArgs& args, const ExtraData& extra = {});

// Where values that every event carries would be added. There are none: it returns `extra` itself, as it was.
ExtraData& AddGlobalEventParameters(ExtraData& extra);

}  // namespace AnalyticsExtensions
}  // namespace game
