// The pop-up that explains, once, how to hold the spin button for auto-spin.
#pragma once

#include <functional>

#include "game/core/Prelude.h"

namespace game {

// It starts inactive, with the backdrop transparent, the three parts at scale 0 and the button not interactable.
class AutoSpinTutorialController : public Component {
 public:
  Ref<Image> bg;
  Ref<RectTransform> title;
  Ref<RectTransform> info;
  Ref<RectTransform> text;  // The closing line: the button works once it is there.
  Ref<Button> okButton;

  // `action` runs when the pop-up has closed.
  void Initialize(std::function<void()> action);
  void Open();
  void OkButtonClicked();

 private:
  std::function<void()> _action;
  bool _isClosed = false;
};

}  // namespace game
