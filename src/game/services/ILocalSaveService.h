// Values that outlive the app. Every change reaches storage before the call returns.
#pragma once

#include <string>
#include <string_view>

#include "game/core/ServiceLocator.h"

namespace game {

class ILocalSaveService : public IService {
 public:
  virtual void Save(std::string_view key, std::string value) = 0;
  virtual void Save(std::string_view key, int value) = 0;
  virtual void Save(std::string_view key, float value) = 0;
  // As the integer 1 or 0.
  virtual void Save(std::string_view key, bool value) = 0;

  virtual std::string Load(std::string_view key, std::string fallback) const = 0;
  virtual int Load(std::string_view key, int fallback) const = 0;
  virtual float Load(std::string_view key, float fallback) const = 0;
  // True only for a stored 1.
  virtual bool Load(std::string_view key, bool fallback) const = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Without these, a string literal would be taken for a bool.
  void Save(std::string_view key, const char* value) { Save(key, std::string(value)); }
  std::string Load(std::string_view key, const char* fallback) const { return Load(key, std::string(fallback)); }
};

}  // namespace game
