// The part of an enemy that tells its animator what it is doing.
#pragma once

#include <string_view>

#include "engine/graphics/Animator.h"
#include "game/core/Prelude.h"

namespace game {

enum class EnemyAnimationStateEnum { Idle, Walk, Attack, TakeDamage, Die };

class EnemyAnimationController : public Component {
 public:
  // The animator's parameters: one bool and three triggers.
  static constexpr std::string_view WalkingAnimationStateKey = "IsWalking";
  static constexpr std::string_view AttackingAnimationStateKey = "Attack";
  static constexpr std::string_view TakingDamageAnimationKey = "TakeDamage";
  static constexpr std::string_view DieAnimationKey = "Die";

  Ref<Animator> animator;

  // Throws std::out_of_range for a value that is no state.
  void ChangeAnimationState(EnemyAnimationStateEnum stateEnum);
  EnemyAnimationStateEnum GetCurrentAnimationState() const { return _currentAnimationState; }

  // All but the walk play at normal speed.
  void WalkAnimation();
  void IdleAnimation();
  void AttackAnimation();
  void TakeDamageAnimation();
  void DieAnimation();

  void ResetSpeed() { SetAnimationSpeed(1); }
  void SetAnimationSpeed(float speed);

 private:
  void Trigger(Animator::ParameterId parameter);

  EnemyAnimationStateEnum _currentAnimationState = EnemyAnimationStateEnum::Idle;
};

}  // namespace game
