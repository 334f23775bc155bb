// The values that an event carries, and the ordered dictionary that holds them.
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VantoStudios::Suite::Analytics {

class Dictionary;

// A number, flag, text or collection, or nothing. It is only ever written out, so it keeps just its two written forms.
class Value {
 public:
  Value() = default;
  template <std::same_as<bool> Bool>  // A template, so that no pointer converts to it.
  Value(Bool flag) : _text(flag ? "True" : "False"), _json(flag ? "true" : "false") {}
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) Value(Integer number) : _text(std::to_string(number)), _json(_text) {}
  Value(float number);
  Value(std::string_view text);
  Value(const std::string& text) : Value(std::string_view(text)) {}
  Value(const char* text) : Value(std::string_view(text)) {}
  Value(const Dictionary& entries);

  // An enumeration value goes by its name, and a record as the dictionary of its fields.
  template <class T>
  requires requires(const T& value) { Describe(value); }
  Value(const T& value) : Value(Describe(value)) {}

  template <class T>
  Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

  template <class T>
  static Value List(const std::vector<T>& items) {
    std::string json;
    for (const T& item : items) json += (json.empty() ? "" : ",") + Value(item).Json();
    return Collection('[' + json + ']');
  }

  bool IsPresent() const { return _json != Null; }
  // The plain form: "True", 12, a text as it is, a collection as compact JSON. Empty for no value.
  const std::string& Text() const { return _text; }
  const std::string& Json() const { return _json; }

 private:
  static constexpr const char* Null = "null";

  static Value Collection(std::string json);

  std::string _text;
  std::string _json = Null;
};

// Keeps the order in which its keys first came.
class Dictionary {
 public:
  using Entry = std::pair<std::string, Value>;

  Dictionary() = default;
  Dictionary(std::initializer_list<Entry> entries);

  // False, with nothing changed, if the key is taken.
  bool TryAdd(std::string_view key, Value value);
  void Set(std::string_view key, Value value);
  // Null for an absent key.
  const Value* Find(std::string_view key) const;

  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace VantoStudios::Suite::Analytics
