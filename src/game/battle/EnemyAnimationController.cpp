/*
 * Turns an enemy's state into animator parameters. ChangeAnimationState records the state and
 * calls the method for it, which sets the walking bool or fires one of the triggers. Those methods
 * can also be called directly, and the recorded state then stays as it was. Without an animator
 * the parameters are dropped, but the state is still recorded.
 */
#include "game/battle/EnemyAnimationController.h"

#include <stdexcept>

namespace game {
namespace {

constexpr auto IsWalking = Animator::IdOf(EnemyAnimationController::WalkingAnimationStateKey);
constexpr auto Attack = Animator::IdOf(EnemyAnimationController::AttackingAnimationStateKey);
constexpr auto TakeDamage = Animator::IdOf(EnemyAnimationController::TakingDamageAnimationKey);
constexpr auto Die = Animator::IdOf(EnemyAnimationController::DieAnimationKey);

}  // namespace

void EnemyAnimationController::ChangeAnimationState(EnemyAnimationStateEnum stateEnum) {
  _currentAnimationState = stateEnum;
  switch (stateEnum) {
    case EnemyAnimationStateEnum::Idle: return IdleAnimation();
    case EnemyAnimationStateEnum::Walk: return WalkAnimation();
    case EnemyAnimationStateEnum::Attack: return AttackAnimation();
    case EnemyAnimationStateEnum::TakeDamage: return TakeDamageAnimation();
    case EnemyAnimationStateEnum::Die: return DieAnimation();
  }
  // Reached only by a number cast to the enum, since every named state returns above.
  throw std::out_of_range("stateEnum");
}

// Leaves the speed alone, so one set through SetAnimationSpeed lasts until another animation
// resets it.
void EnemyAnimationController::WalkAnimation() {
  if (animator) animator->SetBool(IsWalking, true);
}

void EnemyAnimationController::IdleAnimation() {
  ResetSpeed();
  if (animator) animator->SetBool(IsWalking, false);
}

void EnemyAnimationController::AttackAnimation() { Trigger(Attack); }
void EnemyAnimationController::TakeDamageAnimation() { Trigger(TakeDamage); }
void EnemyAnimationController::DieAnimation() { Trigger(Die); }

void EnemyAnimationController::SetAnimationSpeed(float speed) {
  if (animator) animator->speed = speed;
}

// IsWalking keeps its value here: a walking enemy that is hit still has the bool set after the
// trigger.
void EnemyAnimationController::Trigger(Animator::ParameterId parameter) {
  ResetSpeed();
  if (animator) animator->SetTrigger(parameter);
}

}  // namespace game
