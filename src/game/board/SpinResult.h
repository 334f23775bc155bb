// What a spin pays: the items that stopped on a paying row.
#pragma once

#include <vector>

#include "game/board/SpinOutcome.h"

namespace game {

struct PaidItem {
  Ref<BaseItem> item;
  int jackpotCount = 1;  // The length of its jackpot line, or 1 if it is in none.
};

// Upper row first, and each row from left to right.
using PaidItems = std::vector<PaidItem>;

PaidItems ScanPaylines(const SpinOutcome& outcome, int slotUpgradeCount);

}  // namespace game
