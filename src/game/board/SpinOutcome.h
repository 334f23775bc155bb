// What stands on the reels, and the rules by which it pays. None of this needs a scene.
#pragma once

#include <vector>

#include "game/data/RunLimits.h"
#include "game/items/BaseItem.h"

namespace game {

inline constexpr int ShortestJackpot = 3;

// What one slot holds. The rules read only `data`; `item` travels along with it.
struct ReelCell {
  const ItemLevelData* data = nullptr;  // Null for an empty slot.
  Ref<BaseItem> item;

  static ReelCell Of(Ref<BaseItem> occupant) { return {occupant ? occupant->activeData : nullptr, occupant}; }
  bool IsEmpty() const { return data == nullptr; }
  bool Holds(ItemTypeEnum kind) const { return data != nullptr && data->type == kind; }
};

using Reel = std::vector<ReelCell>;
// By column, then by row. Row 0 is on top.
using SpinOutcome = std::vector<Reel>;
// Three or more items of one kind on one paying row, in column order.
using JackpotLine = std::vector<ReelCell>;

// Whether the row pays: row 2 always does, and row 1 from the second slot upgrade on.
bool IsRowActive(int row, int slotUpgradeCount);
// Ascending.
std::vector<int> ActiveRows(int slotUpgradeCount);

// The items on the paying rows: rows ascending, then in column order.
std::vector<ReelCell> ActiveItems(const SpinOutcome& outcome, int slotUpgradeCount);
// Rows ascending. Levels do not matter.
std::vector<JackpotLine> FindJackpotLines(const SpinOutcome& outcome, int slotUpgradeCount);

bool CheckForJackpots(const SpinOutcome& outcome, int slotUpgradeCount);
// Whether some kind stands in three columns or more, on whatever rows.
bool CheckForPossibleJackPots(const SpinOutcome& outcome);
// Lines up such a kind on a paying row, by swaps within the columns. Does nothing when there is none.
void ArrangeSlotsForJackPot(SpinOutcome& outcome, int slotUpgradeCount, Random& random);

}  // namespace game
