/*
 * Builds a spin's outcome by shuffling each column's open cells, replacing duds, and at times
 * turning the result into a jackpot. The chance of that last step rests on a counter that
 * CountSpin raises and Plan resets, so each spin that starts has to be counted once.
 */
#include "game/board/SpinPlanner.h"

#include <algorithm>

#include "game/core/ListExtensions.h"

namespace game {
namespace {

constexpr int RerollPercent = 85;  // Of spins; the rest keep their first roll, dud or not.
constexpr int MaxRerolls = 50;
constexpr int MinAttackColumns = 3;
constexpr int MaxAttackColumns = 9;

bool HasAttackItem(const std::vector<ReelCell>& cells) {
  return std::ranges::any_of(cells,
                             [](const ReelCell& cell) { return !cell.IsEmpty() && IsAttack(cell.data->targetType); });
}

// A well-armed machine that throws nothing.
bool IsDud(const SpinOutcome& outcome, int slotUpgradeCount) {
  // Counts columns with an attack item on any row, not the items themselves.
  const auto attackColumns = std::ranges::count_if(outcome, HasAttackItem);
  return attackColumns >= MinAttackColumns && attackColumns <= MaxAttackColumns &&
         !HasAttackItem(ActiveItems(outcome, slotUpgradeCount));
}

}  // namespace

SpinOutcome SpinPlanner::Plan(const SpinOutcome& openSlots, int slotUpgradeCount) {
  // Drawn once for the whole spin, from 0 to 99, so 85 of the 100 values allow rerolls.
  const bool rerollsDuds = _random.Next(0, 100) < RerollPercent;
  SpinOutcome outcome = Roll(openSlots);
  // The limit ends the search where duds keep coming; the last roll then stands as it is.
  for (int rerolls = 0; rerollsDuds && rerolls < MaxRerolls && IsDud(outcome, slotUpgradeCount); ++rerolls) {
    outcome = Roll(openSlots);
  }

  if (CheckForJackpots(outcome, slotUpgradeCount)) {
    _jackPotSpinCounter = 0;
  } else if (CheckForPossibleJackPots(outcome) && _jackPotSpinCounter >= _random.Next(0, 100)) {
    ArrangeSlotsForJackPot(outcome, slotUpgradeCount, _random);
    _jackPotSpinCounter = 0;
  }
  return outcome;
}

SpinOutcome SpinPlanner::Roll(SpinOutcome openSlots) {
  for (Reel& reel : openSlots) {
    // Shuffled before the padding, so that no item can land in a closed slot. A reel one cell
    // short gets its empty cell at row 0.
    ListExtensions::Shuffle(reel, _random);
    while (std::ssize(reel) < RunLimits::Rows) reel.insert(reel.begin(), ReelCell{});
  }
  return openSlots;
}

}  // namespace game
