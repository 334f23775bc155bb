/*
 * Turns the purchase records into names and dictionaries, from which Value makes JSON. The
 * overloads nest: a transaction or a reward writes its products through the one for Product, which
 * in turn uses those for goods and currency.
 */
#include "publisher/Products.h"

#include <array>

namespace VantoStudios::Suite::Analytics {

std::string_view Describe(ReceiptStatus status) {
  // In the order of the enumerators, since the status is the index.
  constexpr std::array names{"Success", "Failure", "Unknown", "NoValidation", "Error"};
  return names.at(static_cast<std::size_t>(status));
}

Dictionary Describe(const Goods& goods) {
  return {{"name", goods.name}, {"type", goods.type}, {"amount", goods.amount}};
}

Dictionary Describe(const RealCurrency& currency) { return {{"type", currency.type}, {"amount", currency.amount}}; }

Dictionary Describe(const Product& product) {
  // Empty lists are written as [], but an absent realCurrency as null. A price of 4.99 dollars
  // becomes {"type":"USD","amount":4.99}.
  return {{"items", Value::List(product.items)},
          {"realCurrency", product.realCurrency},
          {"virtualCurrencies", Value::List(product.virtualCurrencies)}};
}

Dictionary Describe(const Reward& reward) { return {{"name", reward.name}, {"products", reward.products}}; }

Dictionary Describe(const Transaction& transaction) {
  return {{"type", transaction.type},
          {"name", transaction.name},
          {"productsReceived", transaction.productsReceived},
          {"productsSpent", transaction.productsSpent},
          {"transactionID", transaction.transactionID},
          {"productID", transaction.productID}};
}

}  // namespace VantoStudios::Suite::Analytics
