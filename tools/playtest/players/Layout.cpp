/*
 * Answers questions about a board held as plain values and tries a move on it. The slots that
 * count are those open at the present number of slot upgrades, and both the free slots and the
 * search for a weapon start from them.
 */
#include "playtest/players/Layout.h"

#include <algorithm>

namespace playtest {

std::vector<Place> Layout::OpenSlots() const {
  std::vector<Place> slots;
  for (int row = 0; row < RunLimits::Rows; ++row) {
    for (int column = 0; column < RunLimits::Columns; ++column) {
      if (RunLimits::IsSlotOpen(column, row, slotUpgrades)) slots.push_back({column, row});
    }
  }
  return slots;
}

std::vector<Place> Layout::FreeSlots() const {
  std::vector<Place> slots = OpenSlots();
  std::erase_if(slots, [this](Place slot) { return static_cast<bool>(At(slot)); });
  return slots;
}

std::vector<Place> Layout::TrayItems() const {
  std::vector<Place> places;
  for (int i = 0; i < std::ssize(tray); ++i) {
    if (tray[i]) places.push_back({Place::Tray, i});
  }
  return places;
}

bool Layout::HasWeapon() const {
  return std::ranges::any_of(OpenSlots(),
                             [this](Place slot) { return At(slot) && IsAttack(At(slot).kind->targetType); });
}

void Layout::Apply(Move move) {
  // The two places must differ: a piece below its top level matches itself, and would be raised
  // and then wiped.
  if (At(move.from).MergesWith(At(move.to))) {
    ++At(move.to).level;
    // Emptied, not erased, so that the indices of the other tray places stay valid.
    At(move.from) = {};
  } else {
    std::swap(At(move.from), At(move.to));
  }
}

}  // namespace playtest
