/*
 * Turns each save, load and deletion into a call on the device's preference store. A change is
 * written and then flushed, while a load only reads. Bools have no form of their own in the store,
 * so they go in and come out as integers.
 */
#include "game/services/LocalSaveService.h"

namespace game {
namespace {

void WriteNow(std::string_view key, PreferenceStore::Value value) {
  Preferences().Write(key, std::move(value));
  Preferences().Flush();
}

}  // namespace

void LocalSaveService::Save(std::string_view key, std::string value) { WriteNow(key, std::move(value)); }
void LocalSaveService::Save(std::string_view key, int value) { WriteNow(key, value); }
void LocalSaveService::Save(std::string_view key, float value) { WriteNow(key, value); }
void LocalSaveService::Save(std::string_view key, bool value) { WriteNow(key, value ? 1 : 0); }

std::string LocalSaveService::Load(std::string_view key, std::string fallback) const {
  return Preferences().GetString(key, std::move(fallback));
}
int LocalSaveService::Load(std::string_view key, int fallback) const { return Preferences().GetInt(key, fallback); }
float LocalSaveService::Load(std::string_view key, float fallback) const {
  return Preferences().GetFloat(key, fallback);
}
// The fallback travels as a saved value would: true becomes 1, and if GetInt hands it back, 1 == 1
// gives true.
bool LocalSaveService::Load(std::string_view key, bool fallback) const { return Load(key, fallback ? 1 : 0) == 1; }

bool LocalSaveService::HasKey(std::string_view key) const { return Preferences().HasKey(key); }

void LocalSaveService::DeleteKey(std::string_view key) {
  Preferences().Erase(key);
  Preferences().Flush();
}

}  // namespace game
