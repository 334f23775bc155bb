// An enemy: walks down its lane to the wall, attacks it, takes hits and status effects, and dies.
// It knows nothing of waves: the stage places it and listens to its three notifications.
#pragma once

#include <string>
#include <vector>

#include "engine/device/AudioClip.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/NavAgent.h"
#include "game/battle/EnemyAnimationController.h"
#include "game/battle/EnemyHealthBarController.h"
#include "game/data/EnemyData.h"

namespace game {

class ISoundService;

// What the stage needs in order to put an enemy on the field.
class IBaseEnemy {
 public:
  virtual ~IBaseEnemy() = default;

  virtual void Initialize(const EnemyData& enemyData, Ref<Transform> target) = 0;
  // Brings it to life and sets it walking.
  virtual void Activate() = 0;
};

class BaseEnemyController : public EnemyAnimationController, public IBaseEnemy {
 public:
  // The physics layers of enemies and of the wall's collider.
  static constexpr int EnemyLayerId = 6;
  static constexpr int PlayerLayerId = 7;
  // No enemy stays further up the field than this.
  static constexpr float FarthestZ = 109;
  static constexpr Vec3 FacingWall{0, 180, 0};

  Signal<BaseEnemyController&> OnEnemyDie;
  Signal<float> OnEnemyAttack;                                  // The damage that reaches the wall.
  Signal<BaseEnemyController&, float, bool> OnEnemyTakeDamage;  // The attack value, and whether it was critical.

  Ref<Transform> enemyVisual;
  Ref<NavAgent> agent;
  Ref<EnemyHealthBarController> healthBarController;
  Ref<ParticleSystem> attackProjectile;     // The shot. Without one, the enemy fights in melee.
  Ref<ParticleSystem> attackHitProjectile;  // The shot's impact, if any; a bomber's blast.
  Ref<MeshRenderer> meshRenderer;           // With a material of its own.
  const AudioClip* dieSound = nullptr;
  const AudioClip* attackSound = nullptr;
  Ref<Transform> hitTargetTransform;  // Projectiles fly to it, and damage numbers rise from it.
  Ref<ParticleSystem> dieParticle;
  Ref<ParticleSystem> walkParticle;
  Ref<ParticleSystem> stunnedParticle;
  Ref<ParticleSystem> slowedParticle;
  Ref<ParticleSystem> shieldParticle;  // Optional.

  // The working copy of its definition: present health, speed, attack interval and shield.
  EnemyData activeData;
  // While set, a melee attack is dropped after its wind-up, and the enemy stands until it is pushed back.
  bool gameIsFinished = false;

  // The living enemies whose colliders reach into the sphere, in the order of their appearance.
  static std::vector<Ref<BaseEnemyController>> AliveWithin(Vec3 center, float radius);

  void Initialize(const EnemyData& enemyData, Ref<Transform> target) override;
  void Activate() override;
  // Ignored unless alive. `highlightMe` adds a flinch to the flash.
  virtual void TakeDamage(int attackValue, bool isCritical, bool highlightMe);
  virtual void Die();
  virtual void MoveToTarget(const Transform& target);

  // These three are ignored unless alive. Slow and stun are also ignored while it is halted for the tutorial, and
  // when the one that is running has more than `time` seconds left.
  void PushBack(int level);
  Task SlowWithTime(float time);
  Task StunWithTime(float time);

  void StopForTutorial();
  void ActivateForTutorial();
  // Tweens the strength of its glow.
  void SetFresnelColor(float time, float targetApha);
  // A burst of speed that wears off over five seconds.
  void SpeedDelayer();

  bool IsAlive() const { return _isAlive; }
  bool IsSlowed() const { return _isSlowed; }
  bool IsStunned() const { return _isStunned; }
  bool IsHaltedForTutorial() const { return _isDeactiveForTutorial; }
  int GetTotalHealth() const { return _configData.health; }
  const EnemyData& GetConfigData() const { return _configData; }
  std::string GetObjectPoolKey() const { return "Enemy_" + _configData.enemyPrefab->Name(); }

 private:
  void OnUpdate(float dt) override;
  void OnDestroy() override;

  // Also chooses between standing and walking on.
  bool OnAttackRange(const Transform& target);
  void UpdatePath(const Transform& target);
  void HeadFor(const Transform& target);
  void UpdateCurrentSpeed();
  float DistanceLeft() const;
  void ContinueMove();
  // The attack's rest is over: the enemy may attack again, unless a push is holding it.
  void EndAttack();

  Task Attack();
  Task ShootProjectile();
  void OnShotArrived();
  // Brings the shot and its impact back to where they rest.
  void ResetParameters();
  void DamageToAreaOnDie();

  void SetShieldVisual();
  void FlashHit(bool highlightMe);
  void DieMaterialEffect();

  EnemyData _configData;
  Ref<Transform> _target;
  Ref<ISoundService> _soundService;
  bool _isAlive = false;
  bool _isStunned = false;
  bool _isSlowed = false;
  bool _isAttacking = false;  // Also set during a push-back.
  // An attack is between its start and the end of its rest. Only then does its end free the enemy, so that a push
  // which ends first leaves no second attack running beside it.
  bool _attackRunning = false;
  bool _pushEndedInAttack = false;
  int _pushesUnderWay = 0;  // Pushes that overlap hold the enemy until the last of them ends.
  bool _isDeactiveForTutorial = false;
  float _stunTime = 0;  // Seconds left.
  float _slowTime = 0;
  CancellationSource _stunTaskSource;
  CancellationSource _slowTaskSource;
  Sequence _hitSequence;
  Tween _startingSpeedTween;
};

}  // namespace game
