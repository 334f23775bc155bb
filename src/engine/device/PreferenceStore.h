// The flat map of integers, floats and texts that outlives the process.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The next value of a stored counter. The store may hold anything: a count at the top of its range stays there.
constexpr int Increased(int counter) { return counter < std::numeric_limits<int>::max() ? counter + 1 : counter; }

class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;

  virtual ~PreferenceStore() = default;

  virtual std::optional<Value> Read(std::string_view key) const = 0;
  // Writes and erasures can be read back at once, and reach storage with the next Flush.
  virtual void Write(std::string_view key, Value value) = 0;
  virtual void Erase(std::string_view key) = 0;
  // The world calls this at the end of every frame.
  virtual void Flush() = 0;

  bool HasKey(std::string_view key) const { return Read(key).has_value(); }

  // An absent key, or a value of another type, reads as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = {}) const { return Get(key, std::move(fallback)); }

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const std::optional<Value> value = Read(key);
    const T* typed = value ? std::get_if<T>(&*value) : nullptr;
    return typed != nullptr ? *typed : fallback;
  }
};

}  // namespace engine
