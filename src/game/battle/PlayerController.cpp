// The wall's health and shield.
#include "game/battle/PlayerController.h"

#include <algorithm>

#include "game/data/GamePlaySaveData.h"
#include "game/services/ITutorialService.h"

namespace game {

void PlayerController::Initialize(const GamePlaySaveData* saveData) {
  _isTutorial = Resolve<ITutorialService>()->GetTutorialStep() != ITutorialService::Finished;
  if (_isTutorial) {
    infinitySymbol->SetActive(true);
    healthText->GetObject().SetActive(false);
  }
  _currentHealth = saveData != nullptr ? saveData->playerHealth : MaximumHealth;
  // Both gauges are set at once here, as there is no earlier value to count from.
  SetHealthVisual(true);
  SetShieldVisual(true);
  breakableWall->Initialize(_currentHealth, MaximumHealth);
}

void PlayerController::TakeDamage(float attackValue) {
  if (_isTutorial || isLevelFinished) return;
  Vibrate(HapticImpact::Heavy);
  // With a shield of 30, an attack of 50 uses up the shield and takes the other 20 from health.
  const float absorbed = std::min(attackValue, _currentShield);
  _currentShield -= absorbed;
  _currentHealth -= attackValue - absorbed;
  if (_currentHealth <= 0) {
    // Clamped before the wall and the gauges read it, so that a blow larger than the health left
    // never shows as a negative number.
    _currentHealth = 0;
    OnStageFailed();
    isLevelFinished = true;
  }
  breakableWall->UpdateWallStatus(_currentHealth, MaximumHealth, true);
  SetHealthVisual(false);
  SetShieldVisual(false);
}

void PlayerController::AddHeal(float healAmount) {
  if (isLevelFinished) return;
  _currentHealth = std::min(_currentHealth + healAmount, MaximumHealth);
  // A heal of zero skips the effects but still refreshes the gauge and the wall.
  if (healAmount > 0) {
    HighlightHealthIcon();
    wallEffects->AddHealth();
  }
  SetHealthVisual(false);
  breakableWall->UpdateWallStatus(_currentHealth, MaximumHealth, false);
}

// Unlike AddHeal, this also works once the level is finished.
void PlayerController::AddShield(float shieldAmount) {
  _currentShield = std::min(_currentShield + shieldAmount, MaximumHealth);
  if (shieldAmount > 0) {
    HighlightArmorIcon();
    wallEffects->AddShield();
  }
  SetShieldVisual(false);
}

void PlayerController::OnStageFinished() {
  _currentShield = 0;
  SetShieldVisual(false);
}

void PlayerController::OnReviveSuccess() {
  // Has to come first, since AddHeal does nothing while the flag is set. Healing by the maximum
  // then fills the wall from whatever is left.
  isLevelFinished = false;
  AddHeal(MaximumHealth);
}

}  // namespace game
