// Decides spins, kindly: it shuffles, rolls most duds again, and forces a jackpot ever more readily the longer none
// has come. It needs no scene.
#pragma once

#include "game/board/SpinOutcome.h"

namespace game {

class SpinPlanner {
 public:
  explicit SpinPlanner(Random random) : _random(random) {}

  // `openSlots` has, for each column, the cells of its open slots alone. Closed slots are the top ones, and come out
  // empty: every column of the result has a cell for every row.
  SpinOutcome Plan(const SpinOutcome& openSlots, int slotUpgradeCount);
  // The reels have started: the next spin is one percent likelier to be made a jackpot.
  void CountSpin() { ++_jackPotSpinCounter; }

 private:
  SpinOutcome Roll(SpinOutcome openSlots);

  Random _random;
  int _jackPotSpinCounter = 0;  // Spins since the last jackpot, that one included.
};

}  // namespace game
