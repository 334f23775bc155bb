// A pressable element.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Takes the presses on the blocking graphics of its branch. The branch is drawn greyed while the button is not
// interactable, and a little sunk while it is pressed.
class Button : public Component {
 public:
  // A press was released over the button, while it was interactable.
  Signal<> OnClick;
  bool interactable = true;
  // Off for a button that animates its own press.
  bool showsPress = true;
  Ref<Image> targetImage;

  RectTransform& GetRect() const { return RectTransform::Of(*this); }
  bool IsPressed() const { return _pressed && interactable; }

 private:
  friend class Pointer;

  bool _pressed = false;
};

}  // namespace engine
