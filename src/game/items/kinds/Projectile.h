// One thrown copy of an item, with all that it needs until its work is done. Every stage takes its own copy of this,
// so nothing that is under way depends on the item, which may be merged away meanwhile.
#pragma once

#include "game/battle/BaseEnemyController.h"
#include "game/data/ItemScriptableData.h"
#include "game/items/ItemVisualEffects.h"
#include "game/services/ISoundService.h"

namespace game {

class GamePlayEconomyController;
class PlayerController;
class ThrownItem;

struct Projectile {
  Ref<ItemVisualEffects> effects;  // Owns the projectile's tasks and tweens.
  Ref<ThrownItem> item;
  const ItemLevelData* data = nullptr;
  float spinPower = 1;
  float delay = 0;         // Seconds between its release and its pop-up.
  bool isSpecial = false;  // Its own roll for the special power.

  // Whichever of these its kind acts on.
  Ref<BaseEnemyController> enemy;
  Ref<PlayerController> player;
  Ref<GamePlayEconomyController> economy;

  Ref<ISoundService> soundService;
  const AudioClip* hitSound = nullptr;
  const AudioClip* trailSound = nullptr;

  Transform& Visual() const { return *effects->visual; }
  Transform& Child() const { return *effects->childVisual; }
  Vec3 HitPoint() const { return enemy->hitTargetTransform->Position(); }

  float Power() const { return spinPower * static_cast<float>(data->stats.power); }
  int Damage() const { return static_cast<int>(Power()); }
  float SpecialValue() const { return data->stats.specialPower.power; }

  // The ordinary hit.
  void Strike(BaseEnemyController& target) const { target.TakeDamage(Damage(), false, true); }
  void PlayHitSound() const { soundService->PlaySound(hitSound); }
  void PlayTrailSound() const { soundService->PlaySound(trailSound); }
  void ShowHit(bool special = false) const { effects->HitEffect(HitPoint(), special); }

  void HideVisual() const { Visual().GetObject().SetActive(false); }
  // The end of a flight in which the model vanishes and its trail fades.
  void HideChild() const;
  // Leaves the enemy, level with the ground, and plays the hit effect there.
  void BurstAt(Vec3 position) const;
  void Discard() const { effects->DestroyVisualEffects(); }

  // Puts one of its parts under the target's hit point, so that it follows the target, and gives its position there.
  // Should the target be destroyed and take that part along, the rest is discarded.
  Vec3 Attach(Transform& part, const BaseEnemyController& target) const;
};

}  // namespace game
