#include "content/assets/DataNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace content {

using Json = nlohmann::ordered_json;

struct DataNode::Document {  // NOLINT(bugprone-exception-escape): an empty Json cannot throw.
  std::string fileName;
  Json root;
};

namespace {

constexpr int MaxDepth = 32;

// Worked out only for an error, so that reading good data costs no text.
std::optional<std::string> PathTo(const Json& wanted, const Json& from) {
  if (&from == &wanted) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& item : from.items()) {
    if (const auto rest = PathTo(wanted, item.value())) {
      return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw DataError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension) {
  if (!std::filesystem::is_directory(folder)) throw DataError(fmt::format("{}: no such folder", folder.string()));
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

DataNode::DataNode(std::shared_ptr<const Document> document, const Json& value)
    : _document(std::move(document)), _value(&value) {}

DataNode DataNode::Read(const std::filesystem::path& file) { return Parse(ReadTextFile(file), file.string()); }

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
  const auto limitDepth = [&](int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
    if (depth > MaxDepth) throw DataError(fileName + ": nested too deeply");
    return true;
  };
  try {
    auto document = std::make_shared<Document>();
    document->root = Json::parse(text, limitDepth, true, true);
    document->fileName = std::move(fileName);
    return {document, document->root};
  } catch (const Json::exception& error) {
    throw DataError(fmt::format("{}: {}", fileName, error.what()));
  }
}

bool DataNode::IsObject() const { return _value->is_object(); }
bool DataNode::IsArray() const { return _value->is_array(); }
bool DataNode::IsText() const { return _value->is_string(); }
bool DataNode::IsNumber() const { return _value->is_number(); }
bool DataNode::Has(std::string_view key) const { return _value->contains(key); }

DataNode DataNode::operator[](std::string_view key) const {
  if (!IsObject()) Fail("expected an object");
  const auto found = _value->find(key);
  if (found == _value->end()) Fail(fmt::format("\"{}\" is missing", key));
  return {_document, *found};
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string, DataNode>> members;
  for (const auto& item : _value->items()) members.emplace_back(item.key(), DataNode(_document, item.value()));
  return members;
}

std::vector<DataNode> DataNode::Elements() const {
  if (!IsArray()) Fail("expected a list");
  std::vector<DataNode> elements;
  for (const Json& element : *_value) elements.push_back(DataNode(_document, element));
  return elements;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, member] : Members()) {
    if (std::ranges::find(keys, key) == keys.end()) member.Fail("unknown field");
  }
}

bool DataNode::Bool() const {
  if (!_value->is_boolean()) Fail("expected true or false");
  return _value->get<bool>();
}

int DataNode::Int(int min, int max) const {
  if (!_value->is_number_integer() || _value->get<double>() < min || _value->get<double>() > max) {
    Fail(fmt::format("expected a whole number from {} to {}", min, max));
  }
  return _value->get<int>();
}

float DataNode::Float(float min, float max) const {
  const bool fits = IsNumber() && std::abs(_value->get<double>()) < 1e38;
  const float value = fits ? _value->get<float>() : 0;
  if (!fits || value < min || value > max) Fail(fmt::format("expected a number from {} to {}", min, max));
  return value;
}

std::string DataNode::Text() const {
  if (!IsText()) Fail("expected a text");
  return _value->get<std::string>();
}

engine::Vec2 DataNode::Vector2() const {
  const std::vector<DataNode> numbers = Elements();
  if (numbers.size() != 2) Fail("expected two numbers");
  return {numbers[0].Float(), numbers[1].Float()};
}

engine::Vec3 DataNode::Vector3() const {
  const std::vector<DataNode> numbers = Elements();
  if (numbers.size() != 3) Fail("expected three numbers");
  return {numbers[0].Float(), numbers[1].Float(), numbers[2].Float()};
}

std::size_t DataNode::Choice(std::span<const std::string_view> names) const {
  const auto found = std::ranges::find(names, Text());
  if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  return static_cast<std::size_t>(found - names.begin());
}

void DataNode::Fail(std::string_view problem) const {
  std::string path = PathTo(*_value, _document->root).value_or("");
  if (path.starts_with('.')) path.erase(0, 1);
  std::string line = fmt::format("{}: {}{}{}", _document->fileName, path, path.empty() ? "" : ": ", problem);
  std::ranges::replace(line, '\n', ' ');
  throw DataError(line);
}

}  // namespace content
