/*
 * Builds a purchase record in one of its three forms, each constructor leaving the fields of the
 * other forms at their defaults. AnalyticsService later tells the forms apart by which of
 * VirtualCurrencyName, PurchaseName and Transaction is filled, so what is left empty here matters
 * as much as what is set.
 */
#include "game/services/analytics/AnalyticsRecords.h"

namespace game {

// Leaves VirtualCurrencyName empty, so a non-empty purchaseName selects the product form. The
// location comes before the two IDs here but after them in the other constructors; as all are
// strings, a swap still compiles.
PurchaseEventArgs::PurchaseEventArgs(std::string purchaseName, std::optional<publisher::Product> spentProducts,
                                     std::optional<publisher::Product> receivedProducts, std::string purchaseLocation,
                                     std::string productID, std::string transactionID,
                                     publisher::ReceiptStatus receiptStatus)
    : PurchaseName(std::move(purchaseName)),
      SpentProducts(std::move(spentProducts)),
      ReceivedProducts(std::move(receivedProducts)),
      PurchaseLocation(std::move(purchaseLocation)),
      ProductID(std::move(productID)),
      TransactionID(std::move(transactionID)),
      ReceiptStatus(receiptStatus) {}

// Both names stay empty, which is what lets the service get as far as testing Transaction.
PurchaseEventArgs::PurchaseEventArgs(std::optional<publisher::Transaction> transaction, std::string productID,
                                     std::string transactionID, std::string purchaseLocation,
                                     publisher::ReceiptStatus receiptStatus)
    : Transaction(std::move(transaction)),
      PurchaseLocation(std::move(purchaseLocation)),
      ProductID(std::move(productID)),
      TransactionID(std::move(transactionID)),
      ReceiptStatus(receiptStatus) {}

// Fills PurchaseName as well as the currency name, so the service has to test the currency name
// before it.
PurchaseEventArgs::PurchaseEventArgs(int virtualCurrencyAmount, std::string virtualCurrencyName,
                                     std::string virtualCurrencyType, std::string realCurrencyType,
                                     float realCurrencyAmount, std::string purchaseName, std::string productID,
                                     std::string transactionID, std::string purchaseLocation,
                                     publisher::ReceiptStatus receiptStatus)
    : PurchaseName(std::move(purchaseName)),
      VirtualCurrencyName(std::move(virtualCurrencyName)),
      VirtualCurrencyType(std::move(virtualCurrencyType)),
      RealCurrencyType(std::move(realCurrencyType)),
      VirtualCurrencyAmount(virtualCurrencyAmount),
      RealCurrencyAmount(realCurrencyAmount),
      PurchaseLocation(std::move(purchaseLocation)),
      ProductID(std::move(productID)),
      TransactionID(std::move(transactionID)),
      ReceiptStatus(receiptStatus) {}

}  // namespace game
