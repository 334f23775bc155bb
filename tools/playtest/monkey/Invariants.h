// What must hold after every frame, whatever the player does. A breach is logged as an error.
#pragma once

#include "playtest/monkey/ItemAudit.h"

namespace playtest {

// One of them watches one installation, across scene loads and restarts.
class Invariants {
 public:
  // Before the app is first started, once the store is set up.
  explicit Invariants(const Rig& rig);

  // After every frame, and after every start of the app.
  void Check();

 private:
  void BeginScene(const GameView& game);
  void CheckStoredProgress(const GameView& game);
  void ReadSavedRun();
  // The app may be closed after any frame, so the saved run must never be behind by an item or a coin.
  void CheckSavedRun(const GameView& game) const;
  void CheckEveryObject(const GameView& game);

  const Rig& _rig;
  Ref<Scene> _scene;
  std::optional<ItemAudit> _items;
  std::string _savedText;
  std::optional<GamePlaySaveData> _savedRun;
  int _level;
  bool _isTutorialFinished = false;
  bool _isWon = false;
  // By the game clock, in seconds.
  double _nextSweep = 0;
  double _lastDisturbed = 0;
};

}  // namespace playtest
