// The save service, on the device's preference store.
#pragma once

#include "game/services/ILocalSaveService.h"

namespace game {

// Overrides named Save and Load hide the base's overloads for string literals, so the using
// declarations bring them back. Otherwise Save(key, "x") would pick bool, since a pointer converts
// to it more readily than to std::string, and store 1.
class LocalSaveService final : public ILocalSaveService {
 public:
  using ILocalSaveService::Load;
  using ILocalSaveService::Save;

  void Save(std::string_view key, std::string value) override;
  void Save(std::string_view key, int value) override;
  void Save(std::string_view key, float value) override;
  void Save(std::string_view key, bool value) override;

  std::string Load(std::string_view key, std::string fallback) const override;
  int Load(std::string_view key, int fallback) const override;
  float Load(std::string_view key, float fallback) const override;
  bool Load(std::string_view key, bool fallback) const override;

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
};

}  // namespace game
