/*
 * Delivers each event twice: to the publisher's facade if the build allows it, then to the second
 * SDK under a fixed event name. The flag set in the constructor is the only state, so events may
 * come in any order. Purchases are first matched to the facade overload for their form, and most
 * level events are copied into a record that both receivers share.
 */
#include "game/services/analytics/AnalyticsService.h"

#include "game/services/analytics/SecondAnalyticsExtensions.h"
#include "publisher/VantoAnalytics.h"

namespace game {

using publisher::VantoAnalytics;
using SecondAnalyticsExtensions::RedirectDirectToSecondAnalytics;

// The build flags are read once, here; changing them later has no effect on this service. Either
// one, editor or debug, is enough to keep events from the publisher, while the second SDK still
// gets them.
AnalyticsService::AnalyticsService()
    : _shouldSendToVantoAnalytics(!World::Current().buildFlags.isEditor && !World::Current().buildFlags.isDebugBuild) {}

void AnalyticsService::FeatureUnlocked(const FeatureUnlockedEventArgs& args, const ExtraData& extra) {
  if (_shouldSendToVantoAnalytics) VantoAnalytics::FeatureUnlocked(args, extra);
  RedirectDirectToSecondAnalytics(args, "FeatureUnlocked", extra);
}

void AnalyticsService::MissionStarted(const MissionEventArgs& args, const ExtraData& extra) {
  if (_shouldSendToVantoAnalytics) VantoAnalytics::MissionStarted(args, extra);
  // The template goes by the static type, so this sends the plain mission fields, without a
  // reward.
  RedirectDirectToSecondAnalytics(args, "MissionStarted", extra);
}

void AnalyticsService::MissionCompleted(const MissionCompletedEventArgs& args, const ExtraData& extra) {
  if (_shouldSendToVantoAnalytics) VantoAnalytics::MissionCompleted(args, extra);
  // Here the static type is MissionCompletedEventArgs, which selects the BagOf overload that adds
  // Reward.
  RedirectDirectToSecondAnalytics(args, "MissionCompleted", extra);
}

void AnalyticsService::PowerUpUsed(const PowerUpUsedEventArgs& args, const ExtraData& extra) {
  if (_shouldSendToVantoAnalytics) VantoAnalytics::PowerUpUsed(args, extra);
  RedirectDirectToSecondAnalytics(args, "PowerUpUsed", extra);
}

void AnalyticsService::EconomyEvent(const EconomyEventArgs& args, const ExtraData& extra) {
  if (_shouldSendToVantoAnalytics) {
    // The order of these tests matters, because the currency form fills PurchaseName too. A record
    // with 100 of "gems" and the name "pack" must go out by its currency; testing PurchaseName
    // first would send it as products, with both product fields empty. A record with neither name
    // and no transaction matches no branch, and the facade gets nothing.
    if (!args.VirtualCurrencyName.empty()) {
      VantoAnalytics::EconomyEvent(args.VirtualCurrencyAmount, args.VirtualCurrencyName, args.VirtualCurrencyType,
                                   args.RealCurrencyType, args.RealCurrencyAmount, args.PurchaseName, args.ProductID,
                                   args.TransactionID, args.PurchaseLocation, extra, args.ReceiptStatus);
    } else if (!args.PurchaseName.empty()) {
      VantoAnalytics::EconomyEvent(args.PurchaseName, args.SpentProducts, args.ReceivedProducts, args.PurchaseLocation,
                                   args.ProductID, args.TransactionID, extra, args.ReceiptStatus);
    } else if (args.Transaction) {
      VantoAnalytics::EconomyEvent(*args.Transaction, args.ProductID, args.TransactionID, args.PurchaseLocation, extra,
                                   args.ReceiptStatus);
    }
  }
  // Runs whichever branch was taken. The bag holds the fields of all three forms, so texts that
  // this form leaves empty arrive as "null".
  RedirectDirectToSecondAnalytics(args, "EconomyEvent", extra);
}

void AnalyticsService::InAppPurchaseEvent(const InAppPurchaseEventArgs& args, const ExtraData& extra) {
  constexpr bool IsTestPurchase = false;
  if (_shouldSendToVantoAnalytics) {
    // Same order of tests as in EconomyEvent, and for the same reason: the currency form also
    // carries a purchase name.
    if (!args.VirtualCurrencyName.empty()) {
      VantoAnalytics::InAppPurchase(args.VirtualCurrencyAmount, args.VirtualCurrencyName, args.VirtualCurrencyType,
                                    args.RealCurrencyType, args.RealCurrencyAmount, args.PurchaseName, args.ProductID,
                                    args.TransactionID, {}, args.PurchaseLocation, args.ReceiptStatus, IsTestPurchase);
    } else if (!args.PurchaseName.empty()) {
      VantoAnalytics::InAppPurchase(args.PurchaseName, args.SpentProducts, args.ReceivedProducts, args.PurchaseLocation,
                                    args.ProductID, args.TransactionID, {}, args.ReceiptStatus, IsTestPurchase);
    } else if (args.Transaction) {
      VantoAnalytics::InAppPurchase(*args.Transaction, {}, args.ProductID, args.TransactionID, args.PurchaseLocation,
                                    args.ReceiptStatus, IsTestPurchase);
    }
  }
  // The name sent is "InAppPurchase", not the method's name. These literals are what the SDK
  // receives, so renaming a method must leave them alone.
  RedirectDirectToSecondAnalytics(args, "InAppPurchase", extra);
}

// The two receivers share a level's record: what a ready facade writes to it, the second SDK sees.
void AnalyticsService::LevelStart(const LevelEventArgs& args, const ExtraData& extra) {
  // The copy gives the facade a record that it can write to while the caller's args stays as it
  // was. It is a plain LevelEventArgs, so fields that a derived record adds are cut off.
  const auto record = std::make_shared<LevelEventArgs>(args);
  if (_shouldSendToVantoAnalytics) VantoAnalytics::LevelStart(record, extra);
  // Has to come after the facade call: sent earlier, the record would lack whatever the facade
  // writes to it.
  RedirectDirectToSecondAnalytics(*record, "LevelStart", extra);
}

void AnalyticsService::LevelFail(const LevelEventArgs& args, const ExtraData& extra) {
  // No shared copy is made here: both receivers get the caller's const record, so the second SDK
  // reads the fields as the caller filled them.
  if (_shouldSendToVantoAnalytics) VantoAnalytics::LevelFail(args, extra);
  RedirectDirectToSecondAnalytics(args, "LevelFail", extra);
}

void AnalyticsService::LevelRestart(const LevelEventArgs& args, const ExtraData& extra) {
  const auto record = std::make_shared<LevelEventArgs>(args);
  if (_shouldSendToVantoAnalytics) VantoAnalytics::LevelRestart(record, extra);
  RedirectDirectToSecondAnalytics(*record, "LevelRestart", extra);
}

void AnalyticsService::LevelAbandoned(const LevelEventArgs& args, const ExtraData& extra) {
  const auto record = std::make_shared<LevelEventArgs>(args);
  if (_shouldSendToVantoAnalytics) VantoAnalytics::LevelAbandoned(record, extra);
  RedirectDirectToSecondAnalytics(*record, "LevelAbandoned", extra);
}

void AnalyticsService::LevelComplete(const LevelCompleteEventArgs& args, const ExtraData& extra) {
  // Copied as a LevelCompleteEventArgs, so that Reward survives and `*record` selects the BagOf
  // overload that includes it.
  const auto record = std::make_shared<LevelCompleteEventArgs>(args);
  if (_shouldSendToVantoAnalytics) VantoAnalytics::LevelComplete(record, extra);
  // The event is named "LevelCompleted", with a final d that the method's name lacks.
  RedirectDirectToSecondAnalytics(*record, "LevelCompleted", extra);
}

void AnalyticsService::CrossPromoShow(const CrossPromoEventArgs& args, const ExtraData& extra) {
  if (_shouldSendToVantoAnalytics) VantoAnalytics::CrossPromoShow(args);
  RedirectDirectToSecondAnalytics(args, "CrossPromoShow", extra);
}

void AnalyticsService::RewardedVideoShow(const AdEventArgs& args, const ExtraData& extra) {
  if (_shouldSendToVantoAnalytics) VantoAnalytics::RewardVideoShow(args, extra);
  // Rewarded videos and interstitials share AdEventArgs and so give the same fields; in the second
  // SDK the event name is what tells them apart.
  RedirectDirectToSecondAnalytics(args, "RewardedVideoShow", extra);
}

void AnalyticsService::RewardedVideoCollect(const AdRewardArgs& args, const ExtraData& extra) {
  if (_shouldSendToVantoAnalytics) VantoAnalytics::RewardVideoCollect(args, extra);
  RedirectDirectToSecondAnalytics(args, "RewardedVideoCollect", extra);
}

void AnalyticsService::InterstitialShow(const AdEventArgs& args, const ExtraData& extra) {
  if (_shouldSendToVantoAnalytics) VantoAnalytics::InterstitialShow(args, extra);
  RedirectDirectToSecondAnalytics(args, "InterstitialShow", extra);
}

}  // namespace game
