// A player: looks at the screen, and acts through the pointer at a person's pace. It keeps no plan, so it can take the
// game over in any state. This base closes whatever is in the way, follows the tutorial and goes on from the end
// panels, with no advertisement; its subclasses load the machine and fight.
#pragma once

#include <memory>
#include <string_view>

#include "playtest/GameView.h"
#include "playtest/players/Layout.h"

namespace playtest {

class Player {
 public:
  explicit Player(Rig& rig) : _rig(rig) {}
  virtual ~Player() = default;

  // Does the next thing: one whole tap, hold or drag, or else waits one frame. Rig::afterFrame sees every frame of it.
  void Act();
  // Acts until the condition holds, which is asked between acts. Gives whether it did within that time.
  bool PlayUntil(const std::function<bool()>& condition, float seconds);
  // Until the level is won or lost. Gives false if that takes unreasonably long.
  bool FinishLevel();

 protected:
  // Each makes at most one gesture. The board is ready, or the battle is on.
  virtual void PrepareBoard(const GameView& game, const Layout& layout) = 0;
  virtual void Fight(const GameView& game) = 0;

  void Drag(Move move);
  // These two give whether the button was offered.
  bool Tap(const Button& button) { return TapIfOffered(_rig, button); }
  bool SpinIfReady(const GameView& game);

  Rig& _rig;

 private:
  void LookAndAct();
  bool CloseWhatIsInTheWay(const GameView& game);
  Layout LookAtBoard(const GameView& game);
  void Pause(float seconds) { _pauseLeft = seconds; }

  float _pauseLeft = 0;
  std::vector<Ref<BaseItem>> _trayItems;  // Those of the last layout.
};

// "skilled" merges, builds jackpot lines, re-rolls, buys upgrades and uses the skills. "ordinary" fills the machine,
// merges twins, buys room when it runs out and fires a lit skill into a crowd. "careless" drops the tray into free
// slots and spins. Throws std::invalid_argument for any other name.
std::unique_ptr<Player> MakePlayer(std::string_view name, Rig& rig);

}  // namespace playtest
