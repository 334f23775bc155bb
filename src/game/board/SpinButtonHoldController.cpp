#include "game/board/SpinButtonHoldController.h"

namespace game {

void SpinButtonHoldController::OnPointerDown(const PointerEvent& /*event*/) {
  if (isAutoSpinEnabled) _isSpinButtonPressed = true;
}

void SpinButtonHoldController::TrackPressDuration(float dt) {
  if (_isSpinButtonPressed) _spinButtonDownTime += dt;
}

void SpinButtonHoldController::OnPointerUp(const PointerEvent& event) {
  constexpr double HoldSeconds = 0.5 - World::TimeTolerance;

  if (!isAutoSpinEnabled || event.pressedObject != spinButton) return;
  if (!event.cancelled) isAutoSpinActive = !isAutoSpinActive && _spinButtonDownTime >= HoldSeconds;
  _isSpinButtonPressed = false;
  _spinButtonDownTime = 0;
  ChangeButtonVisual();
}

void SpinButtonHoldController::ChangeButtonVisual() {
  spinText->text = isAutoSpinActive ? "Auto" : "Spin";
  buttonDown->material->progressColor = isAutoSpinActive ? autoSpinColor : manualColor;
}

}  // namespace game
