// Follows the items of one scene from frame to frame, and notices when one is lost or doubled.
#pragma once

#include <array>

#include "playtest/GameView.h"

namespace playtest {

// A number of items of each kind, counted as the level-1 items that went into them, so that a merge changes nothing.
struct ItemCount {
  std::array<int, ItemTypeNames.size()> ofKind{};

  static ItemCount OnMachine(const GamePlaySaveData& run);
  static ItemCount OnTray(const GamePlaySaveData& run);

  void Add(const BoardItemSave& item);
  ItemCount operator+(const ItemCount& other) const;
  bool operator==(const ItemCount&) const = default;
  bool Contains(const ItemCount& other) const;
  std::string Text() const;
};

// Items come only with a deal: one in each board phase, and one for each re-roll. They go only from the tray, at a
// deal or a change of phase. Whatever else happens is logged as an error.
class ItemAudit {
 public:
  // `savedRun` is what the scene has to restore, if anything.
  ItemAudit(const GameView& game, const std::optional<GamePlaySaveData>& savedRun);

  // After every frame.
  void Check(const GameView& game);
  // No item exists that is neither in a slot nor on the tray. Slow.
  void CheckForStrays() const;
  // For a board that has been left alone: every item is at its place, and can be picked up.
  void CheckAtRest() const;

  // In the board phase, after its deal.
  bool IsTrayDealt() const { return _isTrayDealt; }
  const ItemCount& OnMachine() const { return _onMachine; }
  const ItemCount& OnTray() const { return _onTray; }

 private:
  // Takes stock anew, and gives the items that were not there before.
  ItemCount Count(const GameView& game);
  void CheckDeal(const ItemCount& dealt, bool wasPaidFor);

  std::vector<Ref<BaseItem>> _items;
  ItemCount _onMachine;
  ItemCount _onTray;
  std::optional<ItemCount> _savedTray;  // Until the first deal.
  int _rolls = 0;
  bool _isPlaying = false;
  bool _isDealDue = true;  // The free one.
  bool _isTrayDealt = false;
  bool _wasPointerHeld = false;
};

}  // namespace playtest
