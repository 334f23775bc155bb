// Plays as most people do once the tutorial is over: fills the machine, merges twins that it sees, buys a slot upgrade
// when it has no room left, re-rolls once a board when it can spare the coins, and fires a lit skill into a crowd. It
// plans no jackpots and never swaps items about for a better machine.
#pragma once

#include "playtest/players/Player.h"

namespace playtest {

class OrdinaryPlayer : public Player {
 public:
  using Player::Player;

 private:
  void PrepareBoard(const GameView& game, const Layout& layout) override;
  void Fight(const GameView& game) override;

  // Gives whether it bought anything.
  bool Shop(const GameView& game, const Layout& layout);
  bool UseSkill(const GameView& game);

  bool _hasRolled = false;  // On this board.
};

}  // namespace playtest
