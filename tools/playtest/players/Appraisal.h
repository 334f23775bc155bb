// What a player who has read the items' pages expects of an item, of a machine and of a move.
#pragma once

#include "playtest/players/Layout.h"

namespace playtest {

// The level as the HUD shows it, before a wave.
struct Outlook {
  int wavesLeft = 1;     // The coming one included.
  float wallHealth = 1;  // As a share of the whole.
};

// What one use is worth, in points of damage.
float WorthOf(const ItemLevelData& item, const Outlook& outlook);
// What one spin is worth on average, jackpots included.
float WorthOf(const Layout& layout, const Outlook& outlook);

// The drag that improves the machine most; none when it is as good as these items can make it.
std::optional<Move> BestMove(const Layout& layout, const Outlook& outlook);

}  // namespace playtest
