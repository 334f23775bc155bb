/*
 * Parses JSON text into one shared document and hands out nodes that point into it. Parse builds
 * the tree, refusing repeated keys and deep nesting on the way; the accessors then step from node
 * to node, each new node sharing ownership of the document, so a node stays usable after its
 * parent is gone. A value of the wrong kind or out of range ends in Fail, which searches the tree
 * for the node's own address to name the field. Parse errors and Fail both pass their message
 * through Printable.
 */
#include "content/assets/DataNode.h"

#include <fmt/format.h>
#include <locale.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace content {

using Json = nlohmann::ordered_json;

// Nodes hold plain pointers into `root`, so it must not change or move once the first node exists.
struct DataNode::Document {  // NOLINT(bugprone-exception-escape): an empty Json cannot throw.
  std::string fileName;
  Json root;
};

namespace {

// It bounds PathTo's recursion as well.
constexpr int MaxDepth = 32;

// The reader takes a number's decimal point from the locale, and so would read "0.35" as 0 where it is a comma. The
// program itself keeps to the "C" locale, but SDL sets the player's own for a moment as it opens the display, while
// the assets load on another thread: while this lives, the thread keeps to "C" whatever the others do.
class PointForDecimals {
 public:
  PointForDecimals() : _before(uselocale(Classic())) {}
  PointForDecimals(const PointForDecimals&) = delete;
  PointForDecimals& operator=(const PointForDecimals&) = delete;
  ~PointForDecimals() { uselocale(_before); }

 private:
  static locale_t Classic() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    // If newlocale fails, the thread follows the global locale instead.
    return classic != nullptr ? classic : LC_GLOBAL_LOCALE;
  }

  locale_t _before;
};

// Worked out only for an error, so that reading good data costs no text.
std::optional<std::string> PathTo(const Json& wanted, const Json& from) {
  // Addresses are compared, not values, since equal values can occur in many places. For the 1 in
  // {"items": [{"rarity": 1}]} the result is ".items[0].rarity".
  if (&from == &wanted) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& item : from.items()) {
    if (const auto rest = PathTo(wanted, item.value())) {
      return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    }
  }
  return std::nullopt;
}

// The length of the well-formed UTF-8 character at the start of `text`, or 0.
std::size_t CharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  if (lead >= 0x20 && lead < 0x7f) return 1;
  // The lead byte tells the length: c3 a9 gives 2. A lead of c0 or c1 could only start an overlong
  // form, and one above f4 lies past the end of Unicode.
  const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                             : lead >= 0xe0 && lead <= 0xef ? 3
                             : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t at = 1; at < length; ++at) {
    if ((byte(at) & 0xc0) != 0x80) return 0;
  }
  return length;
}

// An error line is one line, and shows a byte that is no printable character as \xNN.
std::string Printable(std::string_view text) {
  std::string line;
  while (!text.empty()) {
    const std::size_t length = CharacterLength(text);
    if (text[0] == '\n') {
      line += ' ';
    } else if (length > 0) {
      line += text.substr(0, length);
    } else {
      line += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]));
    }
    // A byte that starts no character has length 0, yet must be dropped, or the loop would not
    // end.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return line;
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file) {
  std::error_code unknown;
  std::ifstream stream(file, std::ios::binary);
  // On Linux a folder opens without an error, so it needs a test of its own.
  if (!stream || std::filesystem::is_directory(file, unknown)) {
    throw DataError(fmt::format("{}: cannot be read", Printable(file.string())));
  }
  std::ostringstream text;
  text << stream.rdbuf();
  if (stream.bad()) throw DataError(fmt::format("{}: cannot be read", Printable(file.string())));
  return std::move(text).str();
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension) {
  if (!std::filesystem::is_directory(folder)) throw DataError(fmt::format("{}: no such folder", folder.string()));
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // The file system promises no order, so sorting keeps loading the same from one machine to
  // another.
  std::ranges::sort(files);
  return files;
}

DataNode::DataNode(std::shared_ptr<const Document> document, const Json& value)
    : _document(std::move(document)), _value(&value) {}

DataNode DataNode::Read(const std::filesystem::path& file) { return Parse(ReadTextFile(file), file.string()); }

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
  // The keys of each object that is open, so that a key given twice is refused rather than silently replaced.
  std::vector<std::vector<std::string>> openObjects;
  const auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (depth > MaxDepth) throw DataError(Printable(fileName) + ": nested too deeply");
    if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
    if (event == Json::parse_event_t::object_end) openObjects.pop_back();
    if (event == Json::parse_event_t::key) {
      // back() is the innermost open object, so {"a": {"a": 1}} passes and {"a": 1, "a": 2} does
      // not.
      std::vector<std::string>& keys = openObjects.back();
      const auto& key = parsed.get_ref<const std::string&>();
      if (std::ranges::find(keys, key) != keys.end()) {
        throw DataError(Printable(fmt::format("{}: the key \"{}\" is given twice", fileName, key)));
      }
      keys.push_back(key);
    }
    // Returning false would drop the value from the tree.
    return true;
  };
  try {
    auto document = std::make_shared<Document>();
    const PointForDecimals point;
    // The last two arguments make bad syntax throw and let comments through. A DataError from
    // `check` is no Json::exception and passes the catch below unchanged.
    document->root = Json::parse(text, check, true, true);
    // Moved only after the parse, since `check` and the handler below both read the name.
    document->fileName = std::move(fileName);
    return {document, document->root};
  } catch (const Json::exception& error) {
    throw DataError(Printable(fmt::format("{}: {}", fileName, error.what())));
  }
}

bool DataNode::IsObject() const { return _value->is_object(); }
bool DataNode::IsArray() const { return _value->is_array(); }
bool DataNode::IsText() const { return _value->is_string(); }
bool DataNode::IsNumber() const { return _value->is_number(); }
// A key whose value is null counts as present, so BoolOr then fails on it rather than using the
// fallback.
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
  // Compared as a double, so that 3000000000 is refused before get<int>() could cut it down. 3.0
  // is refused too, as a number with a decimal point is not read as an integer.
  if (!_value->is_number_integer() || _value->get<double>() < min || _value->get<double>() > max) {
    Fail(fmt::format("expected a whole number from {} to {}", min, max));
  }
  return _value->get<int>();
}

float DataNode::Float(float min, float max) const {
  // A float holds up to about 3.4e38, so this limit keeps the conversion within range.
  const bool fits = IsNumber() && std::abs(_value->get<double>()) < 1e38;
  const float value = fits ? _value->get<float>() : 0;
  // The limits are compared as floats. As a double, 0.1 is slightly less than 0.1f, so a field
  // with that minimum would refuse its own lowest value.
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
  // The root's path is empty, which leaves just the file name and the problem. Otherwise
  // ".items[3].rarity" loses its leading dot, while a root list gives "[3]" and has none to lose.
  std::string path = PathTo(*_value, _document->root).value_or("");
  if (path.starts_with('.')) path.erase(0, 1);
  throw DataError(Printable(fmt::format("{}: {}{}{}", _document->fileName, path, path.empty() ? "" : ": ", problem)));
}

}  // namespace content
