// What is bought, spent and given as a reward.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "publisher/Value.h"

namespace VantoStudios::Suite::Analytics {

enum class ReceiptStatus { Success, Failure, Unknown, NoValidation, Error };

// So many of an item or of a virtual currency.
struct Goods {
  std::string name;
  std::string type;
  int amount = 0;
};

struct RealCurrency {
  std::string type;  // Such as "USD".
  float amount = 0;
};

struct Product {
  std::vector<Goods> items;
  std::optional<RealCurrency> realCurrency;
  std::vector<Goods> virtualCurrencies;
};

struct Reward {
  std::string name;
  Product products;
};

struct Transaction {
  std::string type;
  std::string name;
  std::optional<Product> productsReceived;
  std::optional<Product> productsSpent;
  std::string transactionID;
  std::string productID;
};

// These let each of the types above stand as a Value.
std::string_view Describe(ReceiptStatus status);
Dictionary Describe(const Goods& goods);
Dictionary Describe(const RealCurrency& currency);
Dictionary Describe(const Product& product);
Dictionary Describe(const Reward& reward);
Dictionary Describe(const Transaction& transaction);

}  // namespace VantoStudios::Suite::Analytics
