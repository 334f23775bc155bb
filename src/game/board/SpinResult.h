// What a spin pays: the items that stopped on a paying row.
#pragma once

#include <vector>

#include "game/core/Prelude.h"

namespace game {

class BaseItem;

struct PaidItem {
  Ref<BaseItem> item;
  int jackpotCount = 1;  // The length of its jackpot line, or 1 if it is in none.
};

// Upper row first, and each row from left to right.
using PaidItems = std::vector<PaidItem>;

// Three or more items of one kind on one paying row, from left to right.
using JackpotLine = std::vector<Ref<BaseItem>>;

}  // namespace game
