// Every record that the game can report: the publisher's, under their short names, and its own two for purchases.
#pragma once

#include <optional>
#include <string>

#include "publisher/EventArgs.h"

namespace game {

namespace publisher = VantoStudios::Suite::Analytics;

using publisher::AdEventArgs;
using publisher::AdRewardArgs;
using publisher::CrossPromoEventArgs;
using publisher::FeatureUnlockedEventArgs;
using publisher::LevelCompleteEventArgs;
using publisher::LevelEventArgs;
using publisher::MissionCompletedEventArgs;
using publisher::MissionEventArgs;
using publisher::PowerUpUsedEventArgs;

// Values that go with a record, in order: {{"levelUniqueID", 3}, {"chapter_id", 1}}.
using ExtraData = publisher::Dictionary;

// A purchase, told in one of three forms: by its products, as a transaction, or as one currency for another.
struct PurchaseEventArgs {
  PurchaseEventArgs(std::string purchaseName, std::optional<publisher::Product> spentProducts,
                    std::optional<publisher::Product> receivedProducts, std::string purchaseLocation,
                    std::string productID, std::string transactionID, publisher::ReceiptStatus receiptStatus);
  PurchaseEventArgs(std::optional<publisher::Transaction> transaction, std::string productID, std::string transactionID,
                    std::string purchaseLocation, publisher::ReceiptStatus receiptStatus);
  PurchaseEventArgs(int virtualCurrencyAmount, std::string virtualCurrencyName, std::string virtualCurrencyType,
                    std::string realCurrencyType, float realCurrencyAmount, std::string purchaseName,
                    std::string productID, std::string transactionID, std::string purchaseLocation,
                    publisher::ReceiptStatus receiptStatus);

  std::string PurchaseName;
  std::optional<publisher::Transaction> Transaction;
  std::string VirtualCurrencyName;
  std::string VirtualCurrencyType;
  std::string RealCurrencyType;
  int VirtualCurrencyAmount = 0;
  float RealCurrencyAmount = 0;
  std::optional<publisher::Product> SpentProducts;
  std::optional<publisher::Product> ReceivedProducts;
  std::string PurchaseLocation;
  std::string ProductID;
  std::string TransactionID;
  publisher::ReceiptStatus ReceiptStatus;
};

struct EconomyEventArgs : PurchaseEventArgs {
  using PurchaseEventArgs::PurchaseEventArgs;
};

struct InAppPurchaseEventArgs : PurchaseEventArgs {
  using PurchaseEventArgs::PurchaseEventArgs;
};

}  // namespace game
