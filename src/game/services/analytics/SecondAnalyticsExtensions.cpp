/*
 * Turns a record into named fields, the fields into texts, and sends these with the caller's extra
 * values as one custom event. RedirectDirectToSecondAnalytics picks the BagOf overload at compile
 * time and passes its bag to SendToSecondAnalytics, which does the merging and sending. Nothing is
 * kept between events.
 */
#include "game/services/analytics/SecondAnalyticsExtensions.h"

#include "engine/core/Log.h"
#include "sdk/Sdks.h"

namespace game::SecondAnalyticsExtensions {
namespace {

// Takes the bag by value, so the temporary from BagOf can be extended and handed back without
// touching another bag.
Bag WithReward(Bag bag, const std::optional<publisher::Reward>& reward) {
  bag.Set("Reward", reward);
  return bag;
}

}  // namespace

// The fields are listed by hand: one added to the record is not sent until it is added here too.
// The names are the parameter names that the SDK receives.
Bag BagOf(const LevelEventArgs& args) {
  return {{"EventType", args.EventType},
          {"LevelNum", args.LevelNum},
          {"AttemptNum", args.AttemptNum},
          {"Score", args.Score},
          {"LevelCollection1", args.LevelCollection1},
          {"LevelCollection2", args.LevelCollection2},
          {"MissionType", args.MissionType},
          {"MissionName", args.MissionName},
          {"IsTutorial", args.IsTutorial},
          {"IncrementCounter", args.IncrementCounter}};
}

Bag BagOf(const LevelCompleteEventArgs& args) {
  // The cast selects the LevelEventArgs overload; without it this function would call itself
  // without end.
  return WithReward(BagOf(static_cast<const LevelEventArgs&>(args)), args.Reward);
}

Bag BagOf(const AdEventArgs& args) {
  return {{"Network", args.Network}, {"Level", args.Level}, {"Placement", args.Placement}};
}

Bag BagOf(const AdRewardArgs& args) {
  return {{"Placement", args.Placement}, {"Reward", args.Reward}, {"Level", args.Level}};
}

Bag BagOf(const CrossPromoEventArgs& args) {
  return {{"Placement", args.Placement}, {"Network", args.Network}, {"Level", args.Level}};
}

Bag BagOf(const FeatureUnlockedEventArgs& args) {
  return {{"FeatureName", args.FeatureName}, {"FeatureType", args.FeatureType}};
}

Bag BagOf(const MissionEventArgs& args) {
  return {{"IsTutorial", args.IsTutorial},
          {"MissionType", args.MissionType},
          {"MissionName", args.MissionName},
          {"MissionID", args.MissionID},
          {"MissionAttempt", args.MissionAttempt},
          {"UserScore", args.UserScore},
          {"IncrementCounter", args.IncrementCounter}};
}

Bag BagOf(const MissionCompletedEventArgs& args) {
  // As for a completed level, the cast to the base record is what prevents endless recursion.
  return WithReward(BagOf(static_cast<const MissionEventArgs&>(args)), args.Reward);
}

Bag BagOf(const PowerUpUsedEventArgs& args) {
  return {{"MissionID", args.MissionID},
          {"MissionType", args.MissionType},
          {"MissionAttempt", args.MissionAttempt},
          {"PowerUpName", args.PowerUpName},
          {"MissionName", args.MissionName}};
}

// One bag serves all three purchase forms, so the names sent are the same whichever constructor
// built the record.
Bag BagOf(const EconomyEventArgs& args) {
  return {{"PurchaseName", args.PurchaseName},
          {"Transaction", args.Transaction},
          {"VirtualCurrencyName", args.VirtualCurrencyName},
          {"VirtualCurrencyType", args.VirtualCurrencyType},
          {"RealCurrencyType", args.RealCurrencyType},
          {"VirtualCurrencyAmount", args.VirtualCurrencyAmount},
          {"RealCurrencyAmount", args.RealCurrencyAmount},
          {"SpentProducts", args.SpentProducts},
          {"ReceivedProducts", args.ReceivedProducts},
          {"PurchaseLocation", args.PurchaseLocation},
          {"ProductID", args.ProductID},
          {"TransactionID", args.TransactionID},
          {"ReceiptStatus", args.ReceiptStatus}};
}

sdk::Parameters GenerateDictionary(const Bag& bag) {
  sdk::Parameters parameters;
  // The test on the text covers both a field with no value and an empty string, so a name is never
  // dropped for want of a value.
  for (const auto& [name, value] : bag) parameters.emplace_back(name, value.Text().empty() ? "null" : value.Text());
  return parameters;
}

void TryAddAbCohort(sdk::Parameters& /*parameters*/) {}

void SendToSecondAnalytics(const std::optional<Bag>& bag, std::string_view eventName, const ExtraData& extra) {
  if (!bag) engine::Log::Warning("Second Analytics Event Args is not implemented : {}", eventName);
  // With no bag the list starts empty and the event consists of the extra values alone.
  sdk::Parameters parameters = bag ? GenerateDictionary(*bag) : sdk::Parameters();
  for (const auto& [key, value] : extra) {
    // The record wins over an extra value of the same name: a bag with LevelNum 3 and extras
    // LevelNum 5 and chapter_id 1 send LevelNum "3" and chapter_id "1". Unlike a field, an extra
    // value that is present but empty is sent as an empty text.
    if (!bag || bag->Find(key) == nullptr) parameters.emplace_back(key, value.IsPresent() ? value.Text() : "null");
  }
  // Only a warning: the event is still recorded, without parameters.
  if (parameters.empty()) engine::Log::Warning("Second Analytics Event Args is empty : {}", eventName);
  sdk::Sdks::Current().secondAnalytics->RecordCustomEvent(eventName, parameters);
}

}  // namespace game::SecondAnalyticsExtensions
