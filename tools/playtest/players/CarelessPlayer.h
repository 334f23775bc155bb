// Drops the tray into free slots, spins, and does nothing else.
#pragma once

#include "playtest/players/Appraisal.h"
#include "playtest/players/Player.h"

namespace playtest {

class CarelessPlayer : public Player {
 public:
  using Player::Player;

 private:
  void PrepareBoard(const GameView& game, const Layout& layout) override {
    const std::vector<Place> free = layout.FreeSlots();
    if (!layout.tray.empty() && !free.empty()) return Drag({layout.TrayItems().front(), free.front()});
    // Play is refused without a weapon, so even this player must then make room for one.
    if (const std::optional<Move> move = layout.HasWeapon() ? std::nullopt : BestMove(layout, {})) return Drag(*move);
    Tap(*game.board->playButton);
  }

  void Fight(const GameView& game) override { SpinIfReady(game); }
};

}  // namespace playtest
