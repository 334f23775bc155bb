/*
 * Lists the items on the paying rows, then marks those in a jackpot line with its length.
 */
#include "game/board/SpinResult.h"

#include <algorithm>

namespace game {

PaidItems ScanPaylines(const SpinOutcome& outcome, int slotUpgradeCount) {
  PaidItems paid;
  for (const ReelCell& cell : ActiveItems(outcome, slotUpgradeCount)) paid.push_back({cell.item});

  for (const JackpotLine& line : FindJackpotLines(outcome, slotUpgradeCount)) {
    for (const ReelCell& cell : line) {
      // The search always finds its item, since both lists are drawn from the same rows.
      std::ranges::find(paid, cell.item, &PaidItem::item)->jackpotCount = static_cast<int>(line.size());
    }
  }
  return paid;
}

}  // namespace game
