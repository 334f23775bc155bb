// The component types of the enemy templates. All but the burrower differ only in their data and their parts.
#pragma once

#include "game/battle/BaseEnemyController.h"

namespace game {

class BasicEnemyController final : public BaseEnemyController {};
class BomberEnemyController final : public BaseEnemyController {};
class BossEnemyController final : public BaseEnemyController {};
class RangedEnemyController final : public BaseEnemyController {};
class SpeedEnemyController final : public BaseEnemyController {};
class TankyEnemyController final : public BaseEnemyController {};
class AngelEnemyBehaviours final : public BaseEnemyController {};

// Breaks through the ground, and comes to life half a second later.
class GroundSpawnEnemyController final : public BaseEnemyController {
 public:
  Ref<ParticleSystem> spawnParticles;

  void Activate() override {
    spawnParticles->Play();
    // Coming to life ends a halt, but not one that began while it was still breaking through.
    Tween::DelayedCall(this, 0.5f, [this] {
      const bool halted = IsHaltedForTutorial();
      BaseEnemyController::Activate();
      if (halted) StopForTutorial();
    });
  }
};

}  // namespace game
