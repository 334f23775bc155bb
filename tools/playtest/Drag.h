// Moves board items with the pointer, as a player does: by watching the icon, which floats above the finger.
#pragma once

#include "game/items/BaseDraggableObject.h"
#include "playtest/Rig.h"

namespace playtest {

// The screen point where an element of a canvas is drawn.
Vec2 DrawnAt(const Component& element);
// Presses on the item until it is lifted. Gives false, with the pointer up, if it is locked, pinned or covered.
bool LiftItem(Rig& rig, BaseDraggableObject& item);
// Moves the held pointer until the lifted item's icon covers the target, which may itself be moving.
void CarryItem(Rig& rig, const BaseDraggableObject& item, const Component& target);
void CarryItem(Rig& rig, const BaseDraggableObject& item, Vec2 screenPoint);
// Ends with the frame of the drop.
void LetGo(Rig& rig);

// All three. `target` is a component or a screen point. Gives whether the item could be lifted.
template <class Target>
bool DragItem(Rig& rig, BaseDraggableObject& item, const Target& target) {
  if (!LiftItem(rig, item)) return false;
  CarryItem(rig, item, target);
  LetGo(rig);
  return true;
}

}  // namespace playtest
