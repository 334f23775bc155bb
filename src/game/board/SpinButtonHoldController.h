// Times presses on the spin button: a long one switches auto-spin on, and the next one switches it off.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class SpinButtonHoldController : public Component, public PointerHandler {
 public:
  Ref<Image> buttonDown;  // Its material's progress rim tells the mode.
  Color autoSpinColor;
  Color manualColor;
  Ref<GameObject> spinButton;
  Ref<Label> spinText;

  bool isAutoSpinEnabled = false;  // Whether holding does anything.
  bool isAutoSpinActive = false;

  // Call it after changing `isAutoSpinActive`.
  void ChangeButtonVisual();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnUpdate(float dt) override { TrackPressDuration(dt); }
  void TrackPressDuration(float dt);

  float _spinButtonDownTime = 0;
  bool _isSpinButtonPressed = false;
};

}  // namespace game
