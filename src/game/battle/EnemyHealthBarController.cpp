/*
 * Sets the bar's fill to the share of health left and, when health first reaches zero, starts a
 * delayed shrink. InitializeHealthVisual allows that shrink again.
 */
#include "game/battle/EnemyHealthBarController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

// The tolerance is relative: around 100 it is 0.0001. The tiny floor lets two zeros count as
// equal.
bool Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void EnemyHealthBarController::InitializeHealthVisual() {
  _hideHealthBar = false;
  SetHealthVisual(1, 1);
}

void EnemyHealthBarController::SetHealthVisual(float currentHealth, float maximumHealth) {
  healthBar->SetActive(!Approximately(currentHealth, maximumHealth));
  healthFillImage->SetFillAmount(currentHealth / maximumHealth);
  // Later hits at zero health stop here, or each would restart the delay.
  if (currentHealth > 0 || _hideHealthBar) return;
  Tween::KillAll(healthBar->GetTransform());
  Tween::Scale(healthBar->GetTransform(), 0, 0.2f).SetDelay(0.4f);
  _hideHealthBar = true;
}

}  // namespace game
