// The facade's events about advertisements and purchases. None depends on what came before it.
#include "publisher/AnalyticsModule.h"
#include "publisher/VantoAnalytics.h"

namespace VantoStudios::Suite::Analytics {
namespace {

// The parameters are already written-out values by the time they get here, and the lambda holds
// its own copy. An event that waits in the queue therefore needs nothing of the caller's, unlike
// the level events that share a record. The name is not copied here, so it must be a constant, as
// the literals in this file are.
void Report(std::string_view payloadName, EventType type, const Dictionary& extra, const Dictionary& parameters) {
  AnalyticsModule::Current().Report(payloadName, type, extra, [parameters](AnalyticsEvent& event) {
    for (const auto& [key, value] : parameters) event.Add(key, value);
  });
}

// A template because the two argument types share no base. It needs only that Args has Placement,
// Level and Network.
template <class Args>
void ReportShowing(std::string_view payloadName, std::string_view adType, const Args& args, const Dictionary& extra) {
  // An empty level still takes its place in the dictionary, with no value. A present one is a
  // number here, while the level events send it as text.
  Report(payloadName, EventType::Ad, extra,
         {{"adType", adType}, {"placement", args.Placement}, {"levelNum", args.Level}, {"adProvider", args.Network}});
}

// What all three forms of a purchase come down to.
struct Purchase {
  // Only a view of the caller's text. That is enough because ParametersOf copies it into a
  // Dictionary before the facade's call returns; a Purchase must not be kept longer than that.
  std::string_view name;
  std::optional<Product> spent;
  std::optional<Product> received;
};

// Takes just the name and the two sides. The transaction's own IDs and type are not read: the IDs
// that go out are the separate arguments of the call, by way of Receipt.
Purchase PurchaseOf(const Transaction& transaction) {
  return {transaction.name, transaction.productsSpent, transaction.productsReceived};
}

Purchase PurchaseOf(std::string_view name, int amount, std::string_view currencyName, std::string_view currencyType,
                    std::string_view realCurrencyType, float price) {
  // Real money is the spent side and virtual currency the received side. Buying 500 "Gems" for
  // 4.99 "USD" gives a spent realCurrency of {"type":"USD","amount":4.99} and one received virtual
  // currency with the amount 500. Fields not named here stay empty, so items is [] on both sides.
  return {name, Product{.realCurrency = RealCurrency{std::string(realCurrencyType), price}},
          Product{.virtualCurrencies = {{std::string(currencyName), std::string(currencyType), amount}}}};
}

// Filled by position, and the first three fields have the same type, so swapping two of them still
// compiles. Keep to the order product, transaction, location, status.
struct Receipt {
  std::string_view productID;
  std::string_view transactionID;
  std::string_view location;
  ReceiptStatus status;
};

// The parameters that both kinds of purchase event have in common. A side that is absent has no
// value, and the status goes by its name, such as "Success".
Dictionary ParametersOf(const Purchase& purchase, const Receipt& receipt) {
  return {{"purchaseName", purchase.name},         {"spentProducts", purchase.spent},
          {"receivedProducts", purchase.received}, {"purchaseLocation", receipt.location},
          {"productID", receipt.productID},        {"transactionID", receipt.transactionID},
          {"receiptStatus", receipt.status}};
}

void ReportInAppPurchase(const Purchase& purchase, const Receipt& receipt, bool isTest, const Dictionary& extra) {
  Dictionary parameters = ParametersOf(purchase, receipt);
  // A new key, so it comes last, after receiptStatus. Economy events do not carry it.
  parameters.Set("isTestPurchase", isTest);
  Report("inapp_purchase", EventType::IAP, extra, parameters);
}

void ReportEconomy(const Purchase& purchase, const Receipt& receipt, const Dictionary& extra) {
  Report("economy", EventType::EconomyEvent, extra, ParametersOf(purchase, receipt));
}

}  // namespace

void VantoAnalytics::RewardVideoShow(const AdEventArgs& args, const Dictionary& extra) {
  ReportShowing("reward_video_show", "RV", args, extra);
}

void VantoAnalytics::RewardVideoCollect(const AdRewardArgs& args, const Dictionary& extra) {
  // Built here and not through ReportShowing, because AdRewardArgs has no Network: the reward goes
  // out where a showing has its adProvider.
  Report("reward_video_collect", EventType::Ad, extra,
         {{"adType", "RV"}, {"placement", args.Placement}, {"levelNum", args.Level}, {"reward", args.Reward}});
}

void VantoAnalytics::InterstitialShow(const AdEventArgs& args, const Dictionary& extra) {
  ReportShowing("interstitial_show", "Interstitial", args, extra);
}

void VantoAnalytics::CrossPromoShow(const CrossPromoEventArgs& args, const Dictionary& extra) {
  // CrossPromoEventArgs has no default texts, so an unset placement or network goes out empty, not
  // as "no_placement" or "unknown".
  ReportShowing("cross_promo_show", "CrossPromo", args, extra);
}

void VantoAnalytics::InAppPurchase(std::string_view purchaseName, const std::optional<Product>& spentProducts,
                                   const std::optional<Product>& receivedProducts, std::string_view purchaseLocation,
                                   std::string_view productID, std::string_view transactionID, const Dictionary& extra,
                                   ReceiptStatus receiptStatus, bool isTestPurchase) {
  // The location comes before the IDs in the parameters but after them in Receipt.
  ReportInAppPurchase({purchaseName, spentProducts, receivedProducts},
                      {productID, transactionID, purchaseLocation, receiptStatus}, isTestPurchase, extra);
}

void VantoAnalytics::InAppPurchase(const Transaction& transaction, const Dictionary& extra, std::string_view productID,
                                   std::string_view transactionID, std::string_view purchaseLocation,
                                   ReceiptStatus receiptStatus, bool isTestPurchase) {
  ReportInAppPurchase(PurchaseOf(transaction), {productID, transactionID, purchaseLocation, receiptStatus},
                      isTestPurchase, extra);
}

void VantoAnalytics::InAppPurchase(int virtualCurrencyAmount, std::string_view virtualCurrencyName,
                                   std::string_view virtualCurrencyType, std::string_view realCurrencyType,
                                   float realCurrencyAmount, std::string_view purchaseName, std::string_view productID,
                                   std::string_view transactionID, const Dictionary& extra,
                                   std::string_view purchaseLocation, ReceiptStatus receiptStatus,
                                   bool isTestPurchase) {
  // Amounts are passed on unchecked, so a zero or negative one goes out as given.
  ReportInAppPurchase(PurchaseOf(purchaseName, virtualCurrencyAmount, virtualCurrencyName, virtualCurrencyType,
                                 realCurrencyType, realCurrencyAmount),
                      {productID, transactionID, purchaseLocation, receiptStatus}, isTestPurchase, extra);
}

void VantoAnalytics::EconomyEvent(std::string_view purchaseName, const std::optional<Product>& spentProducts,
                                  const std::optional<Product>& receivedProducts, std::string_view purchaseLocation,
                                  std::string_view productID, std::string_view transactionID, const Dictionary& extra,
                                  ReceiptStatus receiptStatus) {
  ReportEconomy({purchaseName, spentProducts, receivedProducts},
                {productID, transactionID, purchaseLocation, receiptStatus}, extra);
}

// The extra data comes near the end here, but second in the transaction form of InAppPurchase.
void VantoAnalytics::EconomyEvent(const Transaction& transaction, std::string_view productID,
                                  std::string_view transactionID, std::string_view purchaseLocation,
                                  const Dictionary& extra, ReceiptStatus receiptStatus) {
  ReportEconomy(PurchaseOf(transaction), {productID, transactionID, purchaseLocation, receiptStatus}, extra);
}

// Location and extra data stand the other way round than in the matching form of InAppPurchase.
void VantoAnalytics::EconomyEvent(int virtualCurrencyAmount, std::string_view virtualCurrencyName,
                                  std::string_view virtualCurrencyType, std::string_view realCurrencyType,
                                  float realCurrencyAmount, std::string_view purchaseName, std::string_view productID,
                                  std::string_view transactionID, std::string_view purchaseLocation,
                                  const Dictionary& extra, ReceiptStatus receiptStatus) {
  // Uses the same conversion as InAppPurchase, so the spent side is real currency here too.
  ReportEconomy(PurchaseOf(purchaseName, virtualCurrencyAmount, virtualCurrencyName, virtualCurrencyType,
                           realCurrencyType, realCurrencyAmount),
                {productID, transactionID, purchaseLocation, receiptStatus}, extra);
}

}  // namespace VantoStudios::Suite::Analytics
