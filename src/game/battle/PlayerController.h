// The wall that the player defends: its health and shield, and the gauges that show them.
#pragma once

#include "game/battle/BreakableWall.h"
#include "game/battle/WallEffects.h"
#include "game/data/RunLimits.h"

namespace game {

struct GamePlaySaveData;

class PlayerController : public Component {
 public:
  static constexpr float MaximumHealth = RunLimits::WallHealth;  // Caps the shield as well.

  Signal<> OnStageFailed;

  Ref<Transform> moveTarget;  // Enemies walk until they reach its z.
  Ref<Image> healthIcon;
  Ref<Image> healthGlow;
  Ref<Image> healthFillImage;
  Ref<Label> healthText;
  Ref<GameObject> infinitySymbol;  // Takes the number's place while the wall cannot be damaged.
  Ref<Image> armorFillImage;
  Ref<Image> armorIcon;
  Ref<Image> armorGlow;
  Ref<Label> shieldText;
  Ref<WallEffects> wallEffects;
  Ref<BreakableWall> breakableWall;

  // Won or lost: damage and heals are ignored.
  bool isLevelFinished = false;

  // Null for a fresh run. A wall that begins during the tutorial takes no damage for the whole scene.
  void Initialize(const GamePlaySaveData* saveData);

  // The shield takes what it can.
  void TakeDamage(float attackValue);
  void AddHeal(float healAmount);
  void AddHealPercentage(float healPercentage) { AddHeal(healPercentage * MaximumHealth / 100); }
  void AddShield(float shieldAmount);

  // A shield lasts for one wave.
  void OnStageFinished();
  void OnLevelFinished() { isLevelFinished = true; }
  void OnReviveSuccess();

  // Where wall items fly to: a child of the camera on its near plane, moved in front of the gauge's icon by each call.
  Transform& GetHealthPivotWorldPosition();
  Transform& GetArmorPivotWorldPosition();

  Vec3 GetWallPosiiton() const { return wallEffects->GetTransform().Position(); }
  float GetCurrentHealth() const { return _currentHealth; }
  float GetCurrentShield() const { return _currentShield; }

 private:
  // Unless `instant`, the label counts its way to the new value.
  void SetHealthVisual(bool instant);
  void SetShieldVisual(bool instant);
  void HighlightHealthIcon();
  void HighlightArmorIcon();

  float _currentHealth = MaximumHealth;
  float _currentShield = 0;
  bool _isTutorial = false;
  Ref<Transform> _healthCameraUITransform;
  Ref<Transform> _armorCameraUITransform;
  Tween _healthBarSequence;
  Tween _shieldBarSequence;
};

}  // namespace game
