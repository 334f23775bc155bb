// The items on the machine and on the tray as plain values, so that a player can try moves in its head.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/data/ItemScriptableData.h"
#include "game/data/RunLimits.h"

namespace playtest {

using namespace game;

// A slot of the machine, or with the column Tray, a place in Layout::tray.
struct Place {
  static constexpr int Tray = -1;

  int column = 0;
  int row = 0;

  bool IsTray() const { return column == Tray; }
  bool operator==(const Place&) const = default;
};

struct Move {
  Place from;
  Place to;
};

struct Piece {
  const ItemScriptableData* kind = nullptr;  // Null in an empty place.
  int level = 0;                             // Counted from 1.

  explicit operator bool() const { return kind != nullptr; }
  const ItemLevelData& Data() const { return kind->itemData[level - 1]; }
  bool MergesWith(const Piece& other) const {
    return kind != nullptr && kind == other.kind && level == other.level && level < Data().maxLevel;
  }
};

struct Layout {
  std::array<std::array<Piece, RunLimits::Rows>, RunLimits::Columns> machine{};
  std::vector<Piece> tray;
  int slotUpgrades = 0;

  Piece& At(Place place) { return place.IsTray() ? tray[place.row] : machine[place.column][place.row]; }
  const Piece& At(Place place) const { return place.IsTray() ? tray[place.row] : machine[place.column][place.row]; }

  // Row by row, so that filling them in order spreads items over the columns.
  std::vector<Place> OpenSlots() const;
  std::vector<Place> FreeSlots() const;
  std::vector<Place> TrayItems() const;
  bool HasWeapon() const;

  // Twins merge; any other two change places.
  void Apply(Move move);
};

}  // namespace playtest
