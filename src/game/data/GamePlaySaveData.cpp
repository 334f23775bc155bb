/*
 * Writes a run as JSON and reads it back with every field checked. FromJson parses the text,
 * ReadRecord checks the numbers, and ReadMachine and ReadEntry match the items to the catalogue
 * and the open slots. A broken structure or number throws, and FromJson turns that into a log
 * entry and no run at all; a single item that cannot be made costs only itself. The field names in
 * ToJson and ReadRecord have to agree.
 */
#include "game/data/GamePlaySaveData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/data/RunLimits.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// For the numbers that have no cap: beyond any real run, and low enough that no price or sum overflows.
constexpr int Plenty = 100'000'000;
// The record is five levels deep. The parser's copies recurse, so an absurd depth has to be refused.
constexpr int MaxDepth = 16;
constexpr std::size_t MaxLoggedLength = 4000;

Json WriteEntries(const std::vector<BoardItemSave>& entries) {
  Json list = Json::array();
  for (const BoardItemSave& entry : entries) {
    // A braced list of pairs that start with strings becomes a JSON object. An empty slot is
    // written with a null kind, so that later rows keep their places.
    list.push_back({{"data", entry.data != nullptr ? Json(NameOf(entry.data->type)) : Json()}, {"level", entry.level}});
  }
  return list;
}

void Require(bool condition, std::string_view field, std::string_view problem) {
  if (!condition) throw std::runtime_error(fmt::format("{} {}", field, problem));
}

bool IsIntegerWithin(const Json& value, int min, int max) {
  // Compared as doubles, so that a number too large for an int is refused before it is narrowed:
  // 4294967297 could otherwise pass as 1. A value written as 1.0 is no integer and fails too.
  return value.is_number_integer() && value.get<double>() >= min && value.get<double>() <= max;
}

int ReadCount(const Json& record, const char* field, int max) {
  // A missing field throws from `at` and so rejects the run like a failed check.
  Require(IsIntegerWithin(record.at(field), 0, max), field, "is out of range");
  return record.at(field).get<int>();
}

const Json& ReadList(const Json& record, const char* field) {
  Require(record.at(field).is_array(), field, "is no list");
  return record.at(field);
}

constexpr std::size_t MaxLoggedEntry = 200;

// An empty entry for an empty slot of the machine, and for an item that cannot be made, which is logged.
BoardItemSave ReadEntry(const Json& entry, const ItemsScriptable& catalogue, bool isSlot) {
  const Json& kind = entry.at("data");
  const Json& level = entry.at("level");
  // The type is tested first because reading a string from another type throws, which would lose
  // the run over one entry.
  const auto found = kind.is_string()
                         ? std::ranges::find(catalogue.items, kind.get<std::string>(),
                                             [](const ItemScriptableData& item) { return NameOf(item.type); })
                         : catalogue.items.end();
  // The entry points into the catalogue, which must therefore outlive the run.
  if (found != catalogue.items.end() && IsIntegerWithin(level, 1, MaxItemLevel)) return {&*found, level.get<int>()};
  // In the machine, a null kind with level 0 is an ordinary empty slot and passes silently. The
  // tray has no empty places, so there it is logged.
  if (!isSlot || !kind.is_null() || level != 0) {
    Log::Warning("The saved run's entry {} is no item that can be made, and is left out",
                 entry.dump().substr(0, MaxLoggedEntry));
  }
  return {};
}

std::vector<BoardItemsSave> ReadMachine(const Json& columns, int slotUpgrades, const ItemsScriptable& catalogue) {
  Require(std::ssize(columns) == RunLimits::Columns, "items", "does not have one entry for each column");
  std::vector<BoardItemsSave> machine(columns.size());
  for (int column = 0; column < std::ssize(columns); ++column) {
    const Json& slots = ReadList(columns[column], "items");
    Require(std::ssize(slots) == RunLimits::Rows, "items", "does not have one entry for each slot of a column");
    for (int row = 0; row < std::ssize(slots); ++row) {
      const BoardItemSave item = ReadEntry(slots[row], catalogue, true);
      // An empty entry is accepted in a closed slot; an item there rejects the run.
      Require(item.data == nullptr || RunLimits::IsSlotOpen(column, row, slotUpgrades), "items",
              "has an item in a closed slot");
      // Empty entries are added as well, since the position in the list is the row.
      machine[column].items.push_back(item);
    }
  }
  return machine;
}

GamePlaySaveData ReadRecord(const Json& record, const ItemsScriptable& catalogue) {
  const auto health = record.at("playerHealth").get<double>();
  // The last test refuses a tiny positive number, such as 1e-60, that becomes 0 as a float. It
  // comes after the upper limit, so that no huge value is converted.
  Require(health > 0 && health <= RunLimits::WallHealth && static_cast<float>(health) > 0, "playerHealth",
          "is out of range");
  GamePlaySaveData run;
  run.playerHealth = static_cast<float>(health);
  run.currentStage = ReadCount(record, "currentStage", Plenty);
  run.currency = ReadCount(record, "currency", RunLimits::Coins);
  run.energyUpgradeCount = ReadCount(record, "energyUpgradeCount", RunLimits::EnergyUpgrades);
  run.slotUpgradeCount = ReadCount(record, "slotUpgradeCount", RunLimits::SlotUpgrades);
  run.rollCount = ReadCount(record, "rollCount", Plenty);
  // Needs `slotUpgradeCount` read already, as that decides which slots may hold items.
  run.items = ReadMachine(ReadList(record, "items"), run.slotUpgradeCount, catalogue);
  const Json& tray = ReadList(record, "itemsOnSpawner");
  // Checked on the raw list, so entries that are dropped below count towards the limit.
  Require(std::ssize(tray) <= RunLimits::TrayItems, "itemsOnSpawner", "has too many items");
  for (const Json& entry : tray) {
    const BoardItemSave item = ReadEntry(entry, catalogue, false);
    // Unlike the machine, the tray closes up over a dropped entry.
    if (item.data != nullptr) run.itemsOnSpawner.push_back(item);
  }
  return run;
}

}  // namespace

std::string GamePlaySaveData::ToJson() const {
  Json columns = Json::array();
  // Each column is an object with its own "items" list, which ReadMachine unwraps.
  for (const BoardItemsSave& column : items) columns.push_back(Json::object({{"items", WriteEntries(column.items)}}));
  const Json record = {
      {"playerHealth", playerHealth},
      {"currentStage", currentStage},
      {"currency", currency},
      {"energyUpgradeCount", energyUpgradeCount},
      {"slotUpgradeCount", slotUpgradeCount},
      {"rollCount", rollCount},
      {"items", std::move(columns)},
      {"itemsOnSpawner", WriteEntries(itemsOnSpawner)},
  };
  return record.dump();
}

std::optional<GamePlaySaveData> GamePlaySaveData::FromJson(std::string_view text, const ItemsScriptable& catalogue) {
  // The parser calls this as it goes, so a throw stops it before deeper levels are built.
  // Returning true keeps the parsed value.
  const auto limitDepth = [](int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
    Require(depth <= MaxDepth, "the text", "is nested too deeply");
    return true;
  };
  try {
    return ReadRecord(Json::parse(text, limitDepth), catalogue);
  } catch (const std::exception& error) {
    Log::Error("The saved run is unusable ({}): {}", error.what(), text.substr(0, MaxLoggedLength));
    return std::nullopt;
  }
}

}  // namespace game
