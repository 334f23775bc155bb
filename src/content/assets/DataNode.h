// Typed, checked reading of a JSON data file. Every failure names the file and the field.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace content {

// Its message is one line: "items.json: items[3].rarity: expected one of ...".
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws DataError when the file cannot be read.
std::string ReadTextFile(const std::filesystem::path& file);
// The files below `folder` that have that extension (".json"), sorted. Throws DataError when it is no folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

// One value in a file, which it keeps alive. Each accessor throws DataError when the value is not what it asks for.
class DataNode {
 public:
  // Both allow comments.
  static DataNode Read(const std::filesystem::path& file);
  static DataNode Parse(std::string_view text, std::string fileName);

  bool IsObject() const;
  bool IsArray() const;
  bool IsText() const;
  bool IsNumber() const;

  // False for a value that is no object.
  bool Has(std::string_view key) const;
  DataNode operator[](std::string_view key) const;
  // In the file's order.
  std::vector<std::pair<std::string, DataNode>> Members() const;
  std::vector<DataNode> Elements() const;
  // Refuses any other member, so that a misspelt optional field does not go unnoticed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  bool Bool() const;
  int Int(int min = -1'000'000'000, int max = 1'000'000'000) const;
  float Float(float min = -1e9f, float max = 1e9f) const;
  std::string Text() const;
  engine::Vec2 Vector2() const;
  engine::Vec3 Vector3() const;
  // The index of the text among `names`.
  std::size_t Choice(std::span<const std::string_view> names) const;

  // For optional members.
  bool BoolOr(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }
  int IntOr(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }
  float FloatOr(std::string_view key, float fallback) const { return Has(key) ? (*this)[key].Float() : fallback; }

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;

  DataNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);

  std::shared_ptr<const Document> _document;
  const nlohmann::ordered_json* _value;
};

}  // namespace content
