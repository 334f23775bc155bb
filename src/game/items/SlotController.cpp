/*
 * Keeps the slot's item, its marker and its event subscriptions in step. OnItemDrop decides
 * between seating, merging and swapping, and seats through SetItem. SetItem lets go of the old
 * occupant, takes the new one, announces it and then listens for its departure. When one of the
 * departure signals fires, ItemActionInvoked empties the slot again. Initialize must run first, as
 * it fetches the collider and the sound service.
 */
#include "game/items/SlotController.h"

#include <array>

namespace game {
namespace {

// Whichever of these an occupant raises, it has left.
auto DeparturesOf(BaseItem& item) {
  return std::array{&item.OnItemPlaced, &item.OnItemReleased, &item.OnDestroyed, &item.OnItemMergedOnSpawner};
}

}  // namespace

void SlotController::Initialize() {
  _collider = GetObject().GetComponent<Collider>();
  _soundService = Resolve<ISoundService>();
}

void SlotController::OnItemDrop(BaseItem& item, Ref<SlotController> comingFromSlot) {
  // A copy, because _item changes while the two are swapped.
  const Ref<BaseItem> occupant = _item;
  // An item dropped back on its own slot is simply seated again.
  if (!occupant || occupant.Get() == &item) {
    SetItem(item, true);
    return;
  }
  // The occupant survives a merge and stays seated; the dropped item is the one destroyed.
  if (item.CanMergeWith(*occupant)) {
    item.Destroy();
    occupant->MergeItem();
    return;
  }
  // The occupant takes the place the item came from. An item off the tray has no such slot, so the
  // occupant is released instead.
  if (comingFromSlot) {
    comingFromSlot->SetItem(occupant, true);
  } else {
    occupant->Release();
  }
  SetItem(item, true);
  // Twins that get this far could not merge, and the popup tells the player so.
  if (item.IsTwinOf(*occupant)) item.MaxLevelPopup();
}

void SlotController::SetItem(Ref<BaseItem> item, bool playSound) {
  if (!item) {
    SetEmpty(true);
    return;
  }
  Highlight(false);
  // Must come before _item changes, since it unsubscribes from whatever _item refers to.
  UnsubscribeFromItemEvents();
  if (playSound) _soundService->PlaySound(SoundTypeEnum::SlotPlace);
  _item = item;
  item->SetCurrentSlot(this);

  Transform& seated = item->GetTransform();
  seated.SetParent(GetTransform());
  seated.SetLocalPosition({0, 0, -1});
  _sequence.Kill(true);
  _sequence = Tween::Scale(seated, 1, 0.25f).SetEase(Ease::OutQuint);

  OnSlotOccupied(*item);
  SubscribeToItemEvents();
  CheckVisualStatus(false);
}

void SlotController::SetEmpty(bool instant) {
  Highlight(false);
  UnsubscribeFromItemEvents();
  _item = nullptr;
  CheckVisualStatus(instant);
}

void SlotController::Highlight(bool state) {
  if (_item && state) return;
  _highLightSequence.Kill();
  _highLightSequence = Tween::Fade(highLightVisual, state ? 0.6f : 0, 0.2f);
}

// Changes only the marker's opacity; whether it is active at all is up to CheckVisualStatus.
void SlotController::ChangePlayMode(bool isPlaying) { Tween::Fade(emptySlotVisual, isPlaying ? 0 : MarkerAlpha, 0.2f); }

void SlotController::SetOpen(bool open) {
  _collider->SetEnabled(open);
  isEnabled = open;
}

// Unlike SetEmpty, this leaves the highlight alone and lets the marker grow in.
void SlotController::ItemActionInvoked() {
  UnsubscribeFromItemEvents();
  _item = nullptr;
  CheckVisualStatus(false);
}

// Ahead of the tray, which has the run saved as soon as it hears: by then the slot must have let go of the item.
void SlotController::SubscribeToItemEvents() {
  // Needs an occupant, whereas unsubscribing accepts an empty slot.
  for (auto* departure : DeparturesOf(*_item)) departure->SubscribeFirst(this, &SlotController::ItemActionInvoked);
}

void SlotController::UnsubscribeFromItemEvents() {
  if (!_item) return;
  for (auto* departure : DeparturesOf(*_item)) departure->Unsubscribe(this, &SlotController::ItemActionInvoked);
}

void SlotController::CheckVisualStatus(bool instant) {
  Transform& marker = emptySlotVisual->GetTransform();
  marker.GetObject().SetActive(!_item);
  if (_item) return;
  Tween::KillAll(marker);
  // The marker appears at full size, or starts from nothing and grows for 0.3 seconds.
  marker.SetLocalScale(instant ? 1 : 0);
  if (!instant) Tween::Scale(marker, 1, 0.3f).SetEase(Ease::OutQuint);
}

}  // namespace game
