/*
 * Writes each value out as text and JSON when it is made, so nothing of the source is needed
 * later. Dictionaries are searched from the front, key by key, which keeps their order.
 */
#include "publisher/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "sdk/JsonText.h"

namespace VantoStudios::Suite::Analytics {

// JSON has no way to write an infinity or a NaN as a number.
Value::Value(float number)
    : _text(fmt::format("{}", number)), _json(std::isfinite(number) ? _text : sdk::QuoteJson(_text)) {}

Value::Value(std::string_view text) : _text(text), _json(sdk::QuoteJson(text)) {}

Value::Value(const Dictionary& entries) {
  std::string json;
  // The comma goes before each entry except the first.
  for (const auto& [key, value] : entries) json += (json.empty() ? "" : ",") + sdk::QuoteJson(key) + ':' + value.Json();
  *this = Collection('{' + json + '}');
}

Value Value::Collection(std::string json) {
  Value value;
  value._text = json;
  value._json = std::move(json);
  return value;
}

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
  // If a key is repeated in the list, its first value stays.
  for (const auto& [key, value] : entries) TryAdd(key, value);
}

bool Dictionary::TryAdd(std::string_view key, Value value) {
  if (Find(key) != nullptr) return false;
  _entries.emplace_back(key, std::move(value));
  return true;
}

void Dictionary::Set(std::string_view key, Value value) {
  // TryAdd gets a copy, so the value is still whole when it has to replace the old one. The key
  // keeps its place.
  if (!TryAdd(key, value)) std::ranges::find(_entries, key, &Entry::first)->second = std::move(value);
}

const Value* Dictionary::Find(std::string_view key) const {
  const auto found = std::ranges::find(_entries, key, &Entry::first);
  // Points into the vector, so adding a key can leave it dangling.
  return found != _entries.end() ? &found->second : nullptr;
}

}  // namespace VantoStudios::Suite::Analytics
