// The tray under the slot machine. It deals rows of items, keeps them in line and takes back what is let go. Every
// item on the board reports to it, so it is also where the rest of the game learns that the board has changed.
#pragma once

#include <optional>
#include <vector>

#include "game/data/GamePlaySaveData.h"
#include "game/items/BaseItem.h"

namespace game {

class ITutorialService;

// One place in the tray's row.
class ItemSpawnPoint : public Component {
 public:
  void SetOccupied(BaseItem& item) { _item = item; }
  void SetEmpty() { _item = nullptr; }
  Ref<BaseItem> GetOccupiedItem() const { return _item; }
  bool IsOccupied() const { return static_cast<bool>(_item); }

 private:
  Ref<BaseItem> _item;
};

class ItemSpawnController : public Component {
 public:
  // Two frames after a drop on a slot, and at once after any other move or a refill.
  Signal<> changeOnBoard;

  Template<RectTransform> baseItemPrefab;
  Ref<Image> secondFrame;  // The lit rim, which goes out while an item is held.

  // `saveData` is null for a new run; otherwise the first refill is the saved row.
  void Initialize(GamePlayEconomyController& economyController, const GamePlaySaveData* saveData);
  // Replaces the row.
  void SpawnItem();
  // Raises nothing.
  void ClearItemsOnSpawner();
  // Ends the slide with which the row closes a gap.
  void SettleRow() { _spawnPointMoveSequence.Kill(true); }
  // In the order in which they came. An item that is held stays here until it is dropped.
  const std::vector<Ref<BaseItem>>& GetItems() const { return _items; }
  // From the left, as the row shows them, which is how a saved run brings them back. One that is held comes last.
  std::vector<Ref<BaseItem>> GetItemsInRow() const;
  // Adopts an item that was made in a slot.
  void SetLoadSaveItem(BaseItem& item);

 private:
  std::vector<BoardItemSave> NextRow();
  void AddToRow(const BoardItemSave& entry);

  void Attach(BaseItem& item);
  void Detach(BaseItem& item);
  void OnItemHold(BaseDraggableObject& sender);
  void OnItemReleased(BaseDraggableObject& sender);
  void OnItemPlaced(BaseDraggableObject& sender);
  void OnItemMergedOnSpawner(BaseDraggableObject& sender);
  void OnItemDestroyed(BaseDraggableObject& sender);
  Task AnnounceOnceSeated();

  ItemSpawnPoint& CreateNewSpawnPoint(Vec3 localPosition);
  void RemoveSpawnPoint(const BaseItem& item);
  void RePositionSpawnPoints();
  void ToggleSecondFrame(bool isItemHold);

  const ItemsScriptable* _itemsData = nullptr;
  Ref<GamePlayEconomyController> _economyController;
  Ref<ISoundService> _soundService;
  Ref<ITutorialService> _tutorialService;
  std::optional<std::vector<BoardItemSave>> _savedRow;  // Until the first refill.
  int _refreshCount = 0;                                // Refills in this scene: later ones deal rarer items.

  std::vector<Ref<BaseItem>> _items;
  std::vector<Ref<ItemSpawnPoint>> _spawnPoints;  // From the left.
  Sequence _spawnPointMoveSequence;
  Sequence _itemAnimationSequence;  // The lift or the glide home of one item.
  Tween _secondFrameTween;
};

}  // namespace game
