/*
 * Backs the preference interface with an in-memory map, where both writing and erasing mark the
 * store as unflushed until Flush clears the mark.
 */
#include "engine/device/HeadlessDevices.h"

namespace engine {

std::optional<PreferenceStore::Value> MemoryPreferences::Read(std::string_view key) const {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void MemoryPreferences::Write(std::string_view key, Value value) {
  values.insert_or_assign(std::string(key), std::move(value));
  hasUnflushed = true;
}

void MemoryPreferences::Erase(std::string_view key) {
  // Erasing an absent key changes nothing in the map but still sets the flag.
  values.erase(std::string(key));
  hasUnflushed = true;
}

}  // namespace engine
