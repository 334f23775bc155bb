// An enemy's attacks, the hits that it takes, and its death.
#include <utility>

#include "engine/physics/Physics.h"
#include "game/battle/BaseEnemyController.h"
#include "game/battle/PlayerController.h"
#include "game/services/ISoundService.h"

namespace game {
namespace {

constexpr Vec3 ProjectileLocalPosition{0, 1, 0};
constexpr float BlastRadiusOnEnemies = 9;
constexpr float BlastRadiusOnWall = 12;

}  // namespace

// Melee and bombing run through to the end here. With a projectile, ShootProjectile takes over the
// rest and the call to EndAttack.
Task BaseEnemyController::Attack() {
  if (!_isAlive) co_return;
  agent->ResetPath();
  GetTransform().SetRotation(Euler(FacingWall));
  // Keeps OnUpdate from starting another attack until EndAttack, a dropped attack or the end of a
  // push clears it.
  _isAttacking = true;
  _attackRunning = true;
  _pushEndedInAttack = false;
  if (!activeData.diesOnAttack) ChangeAnimationState(EnemyAnimationStateEnum::Attack);
  walkParticle->Stop();
  if (attackProjectile) {
    ShootProjectile();
    co_return;
  }

  const Seconds windUp = activeData.diesOnAttack ? 100ms : 450ms;
  co_await Delay(windUp);
  // Dropped. Either way it is the end of a push-back that sets the enemy going again: one still under way, or one
  // that ended during the wind-up.
  if (gameIsFinished || !_target || !OnAttackRange(*_target)) {
    _attackRunning = false;
    // With no push involved the flag stays set, and the enemy stands. With one still under way,
    // ContinueMove finds _attackRunning false and clears the flag itself.
    if (_pushEndedInAttack && _pushesUnderWay == 0) _isAttacking = false;
    co_return;
  }
  // The enemy may have died during the wind-up. A bomber raises no OnEnemyAttack, because its
  // blast in Die reaches the wall directly.
  if (_isAlive && activeData.diesOnAttack) {
    Die();
  } else if (_isAlive) {
    _soundService->PlaySound(attackSound);
    OnEnemyAttack(static_cast<float>(activeData.damage));
  }
  co_await Delay(Seconds(activeData.attackRate));
  EndAttack();
}

Task BaseEnemyController::ShootProjectile() {
  ResetParameters();
  attackProjectile->Play();
  const Ref<Transform> shot = attackProjectile->GetTransform();
  Tween::MoveY(shot, 6, 0.75f).SetEase(Ease::Linear);
  Tween::MoveZ(shot, _target->Position().z - 2.5f, 1).SetEase(Ease::InSine).OnComplete(this, [this] {
    OnShotArrived();
  });
  // The rest runs beside the flight, not after it: with an attackRate of 3, the enemy is free two
  // seconds after the shot lands.
  co_await Delay(Seconds(activeData.attackRate));
  EndAttack();
}

void BaseEnemyController::EndAttack() {
  _attackRunning = false;
  // During a push the flag must stay set. ContinueMove clears it when the last push ends, as
  // _attackRunning is false by then.
  if (_pushesUnderWay == 0) _isAttacking = false;
}

void BaseEnemyController::OnShotArrived() {
  if (attackHitProjectile) {
    attackHitProjectile->GetTransform().SetPosition(attackProjectile->GetTransform().Position());
    attackHitProjectile->Play();
  }
  attackProjectile->Stop();
  OnEnemyAttack(static_cast<float>(activeData.damage));
  ChangeAnimationState(EnemyAnimationStateEnum::Idle);
  walkParticle->Stop();
}

void BaseEnemyController::ResetParameters() {
  if (attackProjectile) {
    // Detached, the shot no longer follows the enemy's own movement. The impact keeps its parent,
    // so a local position is enough for it.
    attackProjectile->GetTransform().SetParent({});
    attackProjectile->GetTransform().SetPosition(GetTransform().LocalToWorld(ProjectileLocalPosition));
  }
  if (attackHitProjectile) attackHitProjectile->GetTransform().SetLocalPosition(ProjectileLocalPosition);
}

void BaseEnemyController::TakeDamage(int attackValue, bool isCritical, bool highlightMe) {
  if (!_isAlive) return;
  // A shield swallows one whole hit, however large: no health is lost and OnEnemyTakeDamage is not
  // raised.
  if (activeData.hasShield) {
    activeData.hasShield = false;
    SetShieldVisual();
    return;
  }
  // Raised before the subtraction, so listeners still see the health from before the hit.
  OnEnemyTakeDamage(*this, static_cast<float>(attackValue), isCritical);
  activeData.health -= attackValue;
  healthBarController->SetHealthVisual(static_cast<float>(activeData.health), static_cast<float>(_configData.health));
  FlashHit(highlightMe);
  if (activeData.health <= 0) {
    activeData.health = 0;
    ChangeAnimationState(EnemyAnimationStateEnum::Die);
    walkParticle->Stop();
    Die();
  } else if (highlightMe) {
    ChangeAnimationState(EnemyAnimationStateEnum::TakeDamage);
  }
}

void BaseEnemyController::SetShieldVisual() {
  if (shieldParticle) activeData.hasShield ? shieldParticle->Play() : shieldParticle->Stop();
}

void BaseEnemyController::FlashHit(bool highlightMe) {
  const auto tint = [this](Color color) {
    return Tween::Field(meshRenderer, meshRenderer->material, &Material::baseColor, color, 0.1f);
  };
  _hitSequence.Kill(true);
  // Red and white take 0.1 seconds each. A flinch grows beside the red and shrinks back after the
  // white.
  _hitSequence = Sequence::Create(this).Append(tint(Red));
  if (highlightMe) _hitSequence.Join(Tween::Scale(enemyVisual, 1.15f, 0.2f));
  _hitSequence.Append(tint(White));
  if (highlightMe) _hitSequence.Append(Tween::Scale(enemyVisual, 1, 0.2f));
}

void BaseEnemyController::Die() {
  // Makes a second call harmless, so OnEnemyDie is raised once per life.
  if (!_isAlive) return;
  // StunWithTime returns without tidying up once the enemy is dead, so the flag and the particles
  // are dealt with here.
  if (std::exchange(_isStunned, false)) stunnedParticle->Stop();
  ResetParameters();
  agent->isStopped = true;
  agent->SetVelocity(Vec3(0));
  agent->speed = activeData.speed;
  activeData.attackRate = _configData.attackRate;
  // Must precede the blast. AliveWithin would otherwise find this enemy too, and bombers within
  // reach of each other would set each other off without end.
  _isAlive = false;
  // First, so that a wave is not counted as won before the blast that brings the wall down.
  if (activeData.diesOnAttack) DamageToAreaOnDie();
  OnEnemyDie(*this);

  _soundService->PlaySound(dieSound);
  dieParticle->Play();
  DieMaterialEffect();
  const Ref<Transform> body = meshRenderer->GetTransform().Parent();
  Tween::KillAll(body);
  Tween::Scale(body, 0, 0.2f).SetDelay(0.5f);
  activeData.health = 0;
  healthBarController->SetHealthVisual(0, static_cast<float>(_configData.health));
}

void BaseEnemyController::DamageToAreaOnDie() {
  attackHitProjectile->Play();
  const Vec3 center = GetTransform().Position();
  for (const Ref<BaseEnemyController>& enemy : AliveWithin(center, BlastRadiusOnEnemies)) {
    // Other enemies take a third, in whole numbers: a damage of 20 costs them 6 and the wall the
    // full 20.
    enemy->TakeDamage(activeData.damage / 3, false, true);
  }
  for (const Ref<Collider>& collider : Physics::OverlapSphere(center, BlastRadiusOnWall, LayerMask(PlayerLayerId))) {
    if (const Ref<PlayerController> wall = collider->GetObject().GetComponentInParent<PlayerController>()) {
      wall->TakeDamage(static_cast<float>(activeData.damage));
    }
  }
}

void BaseEnemyController::DieMaterialEffect() {
  meshRenderer->material->color = White;
  SetFresnelColor(0.5f, 1);
  Tween::Field(this, meshRenderer->material, &Material::saturation, -1, 0.5f);
}

}  // namespace game
