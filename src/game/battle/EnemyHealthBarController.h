// The bar over an enemy's head: hidden at full health, and shrinking away at death.
#pragma once

#include "game/battle/LookAtCamera.h"

namespace game {

class EnemyHealthBarController : public LookAtCamera {
 public:
  Ref<GameObject> healthBar;
  Ref<Image> healthFillImage;

  void InitializeHealthVisual();
  void SetHealthVisual(float currentHealth, float maximumHealth);

 private:
  bool _hideHealthBar = false;
};

}  // namespace game
