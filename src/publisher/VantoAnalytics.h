// The publisher's analytics facade. Every call returns at once and never fails; its event goes to the
// install-attribution SDK, later if the module is not ready yet.
#pragma once

#include <memory>

#include "publisher/EventArgs.h"

namespace VantoStudios::Suite::Analytics {

class VantoAnalytics {
 public:
  // These four share the caller's record and write to it when their event is built: a missing AttemptNum, and for a
  // start, IncrementCounter.
  static void LevelStart(std::shared_ptr<LevelEventArgs> args, const Dictionary& extra = {});
  static void LevelComplete(std::shared_ptr<LevelCompleteEventArgs> args, const Dictionary& extra = {});
  static void LevelRestart(std::shared_ptr<LevelEventArgs> args, const Dictionary& extra = {});
  static void LevelAbandoned(std::shared_ptr<LevelEventArgs> args, const Dictionary& extra = {});
  // The reason is not passed on.
  static void LevelFail(const LevelEventArgs& args, const Dictionary& extra = {}, std::string_view failReason = {});

  static void RewardVideoShow(const AdEventArgs& args, const Dictionary& extra = {});
  static void RewardVideoCollect(const AdRewardArgs& args, const Dictionary& extra = {});
  static void InterstitialShow(const AdEventArgs& args, const Dictionary& extra = {});
  static void CrossPromoShow(const CrossPromoEventArgs& args, const Dictionary& extra = {});

  static void MissionStarted(const MissionEventArgs& args, const Dictionary& extra = {});
  static void MissionCompleted(const MissionCompletedEventArgs& args, const Dictionary& extra = {});
  static void PowerUpUsed(const PowerUpUsedEventArgs& args, const Dictionary& extra = {});
  static void FeatureUnlocked(const FeatureUnlockedEventArgs& args, const Dictionary& extra = {});

  // Each kind of purchase has three forms: by its products, as a transaction, and as one currency for another.
  static void InAppPurchase(std::string_view purchaseName, const std::optional<Product>& spentProducts,
                            const std::optional<Product>& receivedProducts, std::string_view purchaseLocation,
                            std::string_view productID, std::string_view transactionID, const Dictionary& extra,
                            ReceiptStatus receiptStatus, bool isTestPurchase);
  static void InAppPurchase(const Transaction& transaction, const Dictionary& extra, std::string_view productID,
                            std::string_view transactionID, std::string_view purchaseLocation,
                            ReceiptStatus receiptStatus, bool isTestPurchase);
  static void InAppPurchase(int virtualCurrencyAmount, std::string_view virtualCurrencyName,
                            std::string_view virtualCurrencyType, std::string_view realCurrencyType,
                            float realCurrencyAmount, std::string_view purchaseName, std::string_view productID,
                            std::string_view transactionID, const Dictionary& extra, std::string_view purchaseLocation,
                            ReceiptStatus receiptStatus, bool isTestPurchase);

  static void EconomyEvent(std::string_view purchaseName, const std::optional<Product>& spentProducts,
                           const std::optional<Product>& receivedProducts, std::string_view purchaseLocation,
                           std::string_view productID, std::string_view transactionID, const Dictionary& extra,
                           ReceiptStatus receiptStatus);
  static void EconomyEvent(const Transaction& transaction, std::string_view productID, std::string_view transactionID,
                           std::string_view purchaseLocation, const Dictionary& extra, ReceiptStatus receiptStatus);
  static void EconomyEvent(int virtualCurrencyAmount, std::string_view virtualCurrencyName,
                           std::string_view virtualCurrencyType, std::string_view realCurrencyType,
                           float realCurrencyAmount, std::string_view purchaseName, std::string_view productID,
                           std::string_view transactionID, std::string_view purchaseLocation, const Dictionary& extra,
                           ReceiptStatus receiptStatus);
};

}  // namespace VantoStudios::Suite::Analytics
