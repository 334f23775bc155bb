// Turns the pointer's events on a board piece into a click, or into a hold, a drag and one of four kinds of drop.
#pragma once

#include <string_view>

#include "engine/physics/Collider.h"
#include "game/core/Prelude.h"

namespace game {

class SlotController;

// What a piece can be dropped on.
namespace BoardTag {
inline constexpr std::string_view Slot = "Slot";
inline constexpr std::string_view Item = "Item";
inline constexpr std::string_view SlotBackGround = "SlotBackGround";
}  // namespace BoardTag

class BaseDraggableObject : public Component, public PointerHandler {
 public:
  // A press that is released sooner is a click.
  static constexpr Seconds HoldDelay = 75ms;

  // It begins to follow the pointer.
  Signal<BaseDraggableObject&> OnItemHold;
  // It is dropped on a slot, which has yet to take it.
  Signal<BaseDraggableObject&> OnItemPlaced;
  // It is let go anywhere else, or sent back to the tray.
  Signal<BaseDraggableObject&> OnItemReleased;
  // It is pressed while the tutorial pins it, or gets the click that the tutorial asked for.
  Signal<BaseDraggableObject&> OnUnDraggableItemHold;

  Ref<Transform> dragParent;   // What it moves under while it is held. Unless set, its first parent's parent.
  bool isItemHoldable = true;  // False while it glides back to the tray.
  bool isItemClickedWhileUnHoldable = false;
  bool isItemInfoTutorial = false;  // The next release opens its page, whatever else is set.
  bool disableItemInfo = false;     // A click opens no page.

  // Empty on the tray. A held piece still belongs to the slot from which it was lifted.
  Ref<SlotController> GetCurrentSlot() const { return CurrentSlot; }
  void SetCurrentSlot(Ref<SlotController> slot) { CurrentSlot = slot; }

  // Sends it to the tray.
  virtual void Release() { OnItemReleased(*this); }

  void SetUnDraggableForTutorial(bool value) { _nonDraggableForTutorial = value; }
  bool IsUnDraggableForTutorial() const { return _nonDraggableForTutorial; }
  // Draws the eye to it, unless it is pinned.
  void ShakeTutorial();

 protected:
  void OnCreate() override;

  virtual void OnItemShowPopup() {}
  virtual void OnItemPlacedOnAnotherItem(Collider& /*itemCollider*/) {}
  virtual void OnItemPlacedOutsideSlot() { Release(); }
  virtual void OnItemPlacedInSlot(Collider& /*slotCollider*/) { OnItemPlaced(*this); }
  virtual void OnItemPlacedForRelease() { Release(); }

  Ref<SlotController> CurrentSlot;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Task HoldAfterDelay();
  void Hold();
  void Drop(Ref<Collider> target);
  Vec3 PointerWorldPoint(const PointerEvent& event) const;
  Ref<Collider> ColliderBehind() const;
  void MoveHighlightTo(Ref<SlotController> slot);

  Ref<Camera> _mainCamera;
  Vec3 _offset{0};              // From the pointer's world point to the piece.
  float _distanceToObject = 0;  // The depth at which the pointer's world point is taken.
  Ref<SlotController> _dragHighLightSlot;
  bool _nonDraggableForTutorial = false;
  bool _itemHold = false;
  bool _isHoldDue = false;  // The press waits for its hold to begin.
  CancellationSource _cts;
  Tween _shakeSequence;
};

}  // namespace game
