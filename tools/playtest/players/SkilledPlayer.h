// Plays as someone who has understood the game: merges, spreads a kind over the columns for jackpots, re-rolls, buys
// upgrades, lets the machine spin by itself and uses both skills.
#pragma once

#include "playtest/players/Appraisal.h"
#include "playtest/players/Player.h"

namespace playtest {

class SkilledPlayer : public Player {
 public:
  using Player::Player;

 private:
  void PrepareBoard(const GameView& game, const Layout& layout) override;
  void Fight(const GameView& game) override;

  // These two give whether anything was bought or used.
  bool Shop(const GameView& game, const Layout& layout, const Outlook& outlook);
  bool UseSkill(const GameView& game);
};

}  // namespace playtest
