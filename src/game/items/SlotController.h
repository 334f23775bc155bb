// One cell of the slot machine. It holds at most one item, and settles what a drop on it does.
#pragma once

#include "game/items/BaseItem.h"

namespace game {

class SlotController : public Component {
 public:
  static constexpr float MarkerAlpha = 0.3f;  // Of the empty-slot marker, outside a battle.

  Signal<BaseItem&> OnSlotOccupied;

  bool isEnabled = true;  // Open: it takes drops and joins in the spin.
  Ref<Image> emptySlotVisual;
  Ref<Image> highLightVisual;

  void Initialize();

  // Seats the item, merges it into the occupant, or swaps the two. `comingFromSlot` is empty for an item off the tray.
  void OnItemDrop(BaseItem& item, Ref<SlotController> comingFromSlot);
  // An empty `item` empties the slot. An earlier occupant is forgotten, but neither moved nor told.
  void SetItem(Ref<BaseItem> item, bool playSound);
  void SetEmpty(bool instant);
  Ref<BaseItem> GetItem() const { return _item; }

  // An occupied slot does not light up.
  void Highlight(bool state);
  // The empty-slot marker is hidden during a battle.
  void ChangePlayMode(bool isPlaying);
  // A closed slot keeps its item.
  void Enable() { SetOpen(true); }
  void Disable() { SetOpen(false); }

 private:
  void SetOpen(bool open);
  void ItemActionInvoked();
  void SubscribeToItemEvents();
  void UnsubscribeFromItemEvents();
  void CheckVisualStatus(bool instant);

  Ref<BaseItem> _item;
  Ref<Collider> _collider;
  Ref<ISoundService> _soundService;
  Tween _sequence;
  Tween _highLightSequence;
};

}  // namespace game
