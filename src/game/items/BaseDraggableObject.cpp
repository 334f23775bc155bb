#include "game/items/BaseDraggableObject.h"

#include <utility>

#include "engine/physics/Physics.h"
#include "game/items/SlotController.h"

namespace game {
namespace {

// In world units. A held piece floats above the finger, and so also in front of the board.
constexpr Vec3 LiftFromTray{0, 10, -1};
constexpr Vec3 LiftFromSlot{0, 5, -1};

bool HasTag(Ref<Collider> collider, std::string_view tag) { return collider && collider->GetObject().tag == tag; }

}  // namespace

void BaseDraggableObject::OnCreate() {
  if (const Ref<Transform> parent = GetTransform().Parent(); parent && !dragParent) dragParent = parent->Parent();
  _mainCamera = Camera::Main();
}

void BaseDraggableObject::ShakeTutorial() {
  _shakeSequence.Kill(true);
  if (!_nonDraggableForTutorial) _shakeSequence = Tween::PunchRotation(GetTransform(), {0, 0, 20}, 0.5f, 8, 5);
}

void BaseDraggableObject::OnPointerDown(const PointerEvent& event) {
  if (isItemInfoTutorial) return;
  isItemClickedWhileUnHoldable = !isItemHoldable;
  if (isItemClickedWhileUnHoldable) return;
  if (_nonDraggableForTutorial) {
    OnUnDraggableItemHold(*this);
    return;
  }
  const Vec3 position = GetTransform().Position();
  _distanceToObject = glm::distance(_mainCamera->GetTransform().Position(), position);
  _offset = position - PointerWorldPoint(event) + (CurrentSlot ? LiftFromSlot : LiftFromTray);
  _isHoldDue = true;
  HoldAfterDelay();
}

Task BaseDraggableObject::HoldAfterDelay() {
  const Wait wait = Delay(HoldDelay, _cts.Restart());
  if (co_await wait) Hold();
}

void BaseDraggableObject::Hold() {
  _isHoldDue = false;
  _itemHold = true;
  GetTransform().SetParent(dragParent);
  OnItemHold(*this);
}

void BaseDraggableObject::OnPointerDrag(const PointerEvent& event) {
  if (!_itemHold || _nonDraggableForTutorial) return;
  GetTransform().SetPosition(PointerWorldPoint(event) + _offset);
  const Ref<Collider> behind = ColliderBehind();
  MoveHighlightTo(HasTag(behind, BoardTag::Slot) ? behind->GetObject().GetComponent<SlotController>() : nullptr);
}

void BaseDraggableObject::OnPointerUp(const PointerEvent& event) {
  // On a machine too slow for the game clock to keep up, a press that the player held for the delay may end before
  // the game has counted the delay: it is a drag all the same, which follows the pointer to where it was let go.
  if (std::exchange(_isHoldDue, false) && !event.cancelled && Seconds(event.heldSeconds) >= HoldDelay) {
    Hold();
    OnPointerDrag(event);
  }
  _cts.Cancel();
  const bool isTutorialClick = isItemInfoTutorial && !event.cancelled;
  if (isTutorialClick) {
    isItemInfoTutorial = false;
    OnItemShowPopup();
    OnUnDraggableItemHold(*this);
  }

  if (std::exchange(_itemHold, false)) {
    MoveHighlightTo(nullptr);
    // A piece that the tutorial pinned in mid-air goes back to where it came from.
    const Ref<Collider> home = CurrentSlot ? CurrentSlot->GetObject().GetComponent<Collider>() : nullptr;
    Drop(_nonDraggableForTutorial ? home : ColliderBehind());
    return;
  }
  const bool isClick = !event.cancelled && !_nonDraggableForTutorial && !isItemClickedWhileUnHoldable;
  if (isClick && !disableItemInfo && !isTutorialClick) OnItemShowPopup();
}

void BaseDraggableObject::Drop(Ref<Collider> target) {
  if (HasTag(target, BoardTag::Slot)) {
    OnItemPlacedInSlot(*target);
  } else if (HasTag(target, BoardTag::Item)) {
    OnItemPlacedOnAnotherItem(*target);
  } else if (HasTag(target, BoardTag::SlotBackGround)) {
    OnItemPlacedOutsideSlot();
    isItemHoldable = false;
  } else {
    OnItemPlacedForRelease();
    isItemHoldable = false;
  }
}

Vec3 BaseDraggableObject::PointerWorldPoint(const PointerEvent& event) const {
  return _mainCamera->ScreenToWorldPoint({event.position, _distanceToObject});
}

// The ray starts inside the piece's own collider, which it therefore ignores.
Ref<Collider> BaseDraggableObject::ColliderBehind() const {
  return Physics::Raycast({GetTransform().Position(), GetTransform().Forward()});
}

void BaseDraggableObject::MoveHighlightTo(Ref<SlotController> slot) {
  if (slot == _dragHighLightSlot) return;
  if (_dragHighLightSlot) _dragHighLightSlot->Highlight(false);
  if (slot) slot->Highlight(true);
  _dragHighLightSlot = slot;
}

}  // namespace game
