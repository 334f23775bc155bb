#include "game/board/SpinButtonHoldController.h"

#include <algorithm>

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
  const bool wasActive = isAutoSpinActive;
  // By the host's clock where it dates the press: a slow machine's game clock falls behind the player's.
  const double held = std::max<double>(_spinButtonDownTime, event.heldSeconds);
  if (!event.cancelled) isAutoSpinActive = !isAutoSpinActive && held >= HoldSeconds;
  _isSpinButtonPressed = false;
  _spinButtonDownTime = 0;
  ChangeButtonVisual();
  // Auto-spin goes on from each spin's result. A release off the button gives no click, so the first spin is asked
  // for here.
  if (isAutoSpinActive && !wasActive && Pointer::ReceiverAt(event.position) != spinButton) {
    const auto button = spinButton->GetComponent<Button>();
    if (button && button->interactable) button->OnClick();
  }
}

void SpinButtonHoldController::ChangeButtonVisual() {
  spinText->text = isAutoSpinActive ? "Auto" : "Spin";
  buttonDown->material->progressColor = isAutoSpinActive ? autoSpinColor : manualColor;
}

}  // namespace game
