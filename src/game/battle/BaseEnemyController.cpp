// An enemy's arrival on the field and its walk to the wall.
#include "game/battle/BaseEnemyController.h"

#include "engine/physics/Physics.h"
#include "game/services/ISoundService.h"

namespace game {
namespace {

// The speed for which the walk clips are drawn.
constexpr float StrideSpeed = 6;
// An enemy hurries while the wall is further off than this many seconds at its own speed.
constexpr float CatchUpSeconds = 14;

}  // namespace

std::vector<Ref<BaseEnemyController>> BaseEnemyController::AliveWithin(Vec3 center, float radius) {
  // The list is complete before a caller acts on it, so a blast can kill enemies while it goes
  // through the result.
  std::vector<Ref<BaseEnemyController>> found;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(center, radius, LayerMask(EnemyLayerId))) {
    const Ref<BaseEnemyController> enemy = collider->GetObject().GetComponent<BaseEnemyController>();
    if (enemy && enemy->IsAlive()) found.push_back(enemy);
  }
  return found;
}

void BaseEnemyController::Initialize(const EnemyData& enemyData, Ref<Transform> target) {
  _soundService = Resolve<ISoundService>();
  _target = target;
  // Two copies: _configData keeps the values as defined, to restore or scale from, while
  // activeData changes during the fight.
  _configData = enemyData;
  activeData = enemyData;
  healthBarController->InitializeHealthVisual();
}

// Needs Initialize first, since it reads _configData and dereferences _target.
void BaseEnemyController::Activate() {
  _isDeactiveForTutorial = false;
  agent->SetEnabled(true);
  agent->updateRotation = false;
  activeData.health = _configData.health;
  _isAlive = true;
  healthBarController->InitializeHealthVisual();
  MoveToTarget(*_target);
  SetShieldVisual();
}

void BaseEnemyController::MoveToTarget(const Transform& target) {
  agent->isStopped = false;
  // Keeps the steps in time with the ground covered: a speed of 3 plays the walk at half rate.
  SetAnimationSpeed(activeData.speed / StrideSpeed);
  ChangeAnimationState(EnemyAnimationStateEnum::Walk);
  agent->speed = activeData.speed;
  HeadFor(target);
}

void BaseEnemyController::OnUpdate(float /*dt*/) {
  // OnAttackRange comes last because it does more than answer: it can switch the animation and
  // renew the path. The flags before it spare an attacking, dead or halted enemy that.
  if (!_isAttacking && _isAlive && !_isDeactiveForTutorial && OnAttackRange(*_target)) Attack();
}

// A shot that was fired is no longer the enemy's child.
void BaseEnemyController::OnDestroy() {
  if (attackProjectile) attackProjectile->GetObject().Destroy();
}

bool BaseEnemyController::OnAttackRange(const Transform& target) {
  const bool inRange = activeData.attackRange >= DistanceLeft();
  // Attack asks again after its wind-up, with _isAttacking set, and its animation must not be
  // replaced then.
  if (!_isAttacking) ChangeAnimationState(inRange ? EnemyAnimationStateEnum::Idle : EnemyAnimationStateEnum::Walk);
  if (!inRange) UpdatePath(target);
  return inRange;
}

void BaseEnemyController::UpdatePath(const Transform& target) {
  UpdateCurrentSpeed();
  const Vec3 position = GetTransform().Position();
  if (position.z > FarthestZ) GetTransform().SetPosition({position.x, position.y, FarthestZ});
  HeadFor(target);
}

void BaseEnemyController::HeadFor(const Transform& target) {
  const Vec3 position = GetTransform().Position();
  // Only the target's z is used. Keeping its own x makes the enemy walk straight down its lane.
  agent->SetDestination({position.x, position.y, target.Position().z});
}

void BaseEnemyController::UpdateCurrentSpeed() {
  // In these states something else decides the agent's speed, and a new value here would undo it.
  if (_isStunned || _isSlowed || _isAttacking || _isDeactiveForTutorial || !_isAlive) return;
  // With a speed of 2, the enemy keeps 2 up to 28 units away, walks at 3 from 42, and reaches its
  // limit of 4 at 56.
  agent->speed = glm::clamp(DistanceLeft() / CatchUpSeconds, _configData.speed, 2 * _configData.speed);
}

float BaseEnemyController::DistanceLeft() const {
  return glm::distance(GetTransform().Position(), agent->Destination());
}

}  // namespace game
