// Flattens a record into texts for the second analytics SDK.
#pragma once

#include <optional>

#include "game/services/analytics/AnalyticsRecords.h"
#include "sdk/Parameters.h"

namespace game::SecondAnalyticsExtensions {

// A record's fields by name, in the order in which the SDK gets them.
using Bag = publisher::Dictionary;

Bag BagOf(const LevelEventArgs& args);
Bag BagOf(const LevelCompleteEventArgs& args);
Bag BagOf(const AdEventArgs& args);
Bag BagOf(const AdRewardArgs& args);
Bag BagOf(const CrossPromoEventArgs& args);
Bag BagOf(const FeatureUnlockedEventArgs& args);
Bag BagOf(const MissionEventArgs& args);
Bag BagOf(const MissionCompletedEventArgs& args);
Bag BagOf(const PowerUpUsedEventArgs& args);
Bag BagOf(const EconomyEventArgs& args);

// A field with no value, or an empty text, reads "null".
sdk::Parameters GenerateDictionary(const Bag& bag);

// Where the player's test cohort would be added to an event's texts. The game runs no such test: it leaves them as
// they are.
void TryAddAbCohort(sdk::Parameters& parameters);

// Sends the bag's entries and then the extra ones. With no bag, it warns and sends those alone.
void SendToSecondAnalytics(const std::optional<Bag>& bag, std::string_view eventName, const ExtraData& extra);

template <class Record>
void RedirectDirectToSecondAnalytics(const Record& record, std::string_view eventName, const ExtraData& extra) {
  if constexpr (requires { BagOf(record); }) {
    SendToSecondAnalytics(BagOf(record), eventName, extra);
  } else {
    SendToSecondAnalytics(std::nullopt, eventName, extra);
  }
}

}  // namespace game::SecondAnalyticsExtensions
