// Push-back, slow, stun and the tutorial's halt. They overlap freely: each has its own flag and timer.
#include "game/battle/BaseEnemyController.h"

namespace game {

void BaseEnemyController::PushBack(int level) {
  if (!_isAlive) return;
  agent->isStopped = true;
  // Borrowed from attacking: it keeps OnUpdate from attacking or renewing the path while the push
  // lasts.
  _isAttacking = true;
  ++_pushesUnderWay;
  const int speedPerLevel = _configData.enemyType == EnemyType::Boss ? 30 : 60;
  // Positive z leads away from the wall. Level 2 peaks at 120, or at 60 for a boss.
  const Vec3 peak{0, 0, static_cast<float>(speedPerLevel * level)};
  const auto setVelocity = [this](Vec3 velocity) { agent->SetVelocity(velocity); };
  Tween::Value<Vec3>(this, Vec3(0), peak, 0.2f, setVelocity).SetEase(Ease::OutExpo);
  // The delay equals the rise, so the fall starts as the rise ends and ContinueMove runs after 0.4
  // seconds.
  Tween::Value<Vec3>(this, peak, Vec3(0), 0.2f, setVelocity).SetDelay(0.2f).OnComplete(this, [this] {
    ContinueMove();
  });
}

void BaseEnemyController::ContinueMove() {
  if (--_pushesUnderWay > 0) return;
  agent->SetVelocity(Vec3(0));
  if (!_attackRunning) {
    _isAttacking = false;
    if (_isAlive) MoveToTarget(*_target);
    return;
  }
  // The attack under way frees the enemy at the end of its rest. Until then it stands, unless the push took it out of
  // its range.
  _pushEndedInAttack = true;
  if (_isAlive && DistanceLeft() > activeData.attackRange) MoveToTarget(*_target);
}

Task BaseEnemyController::SlowWithTime(float time) {
  // With 3 seconds left, a slow of 2 is ignored, while one of 4 replaces it and leaves 4, not 7.
  if (!_isAlive || _isDeactiveForTutorial || (_isSlowed && time < _slowTime)) co_return;
  const CancellationToken superseded = _slowTaskSource.Restart();
  agent->SetVelocity(Vec3(0));
  // Taken from _configData, so a renewed slow does not halve the speed again. The doubled
  // attackRate means a longer rest between attacks.
  agent->speed = activeData.speed = _configData.speed * 0.5f;
  activeData.attackRate = _configData.attackRate * 2;
  _isSlowed = true;
  _slowTime = time;
  slowedParticle->Play();
  // The opening burst would otherwise go on writing its own speed over the slowed one.
  _startingSpeedTween.Kill();
  SetFresnelColor(1, 0.5f);

  while (_slowTime > 0) {
    co_await NextFrame();
    // Checked before the subtraction, because _slowTime and _isSlowed now belong to the slow that
    // replaced this one.
    if (superseded.IsCancelled()) co_return;
    _slowTime -= World::Current().DeltaTime();
  }

  if (!_isAlive) co_return;
  slowedParticle->Stop();
  SetFresnelColor(0.1f, 0);
  _isSlowed = false;
  if (_isDeactiveForTutorial) co_return;
  agent->speed = activeData.speed = _configData.speed;
  activeData.attackRate = _configData.attackRate;
}

void BaseEnemyController::SetFresnelColor(float time, float targetApha) {
  Tween::KillAll(meshRenderer);  // Or a short slow's fade would be outlasted by its own rise.
  Tween::Field(meshRenderer, meshRenderer->material, &Material::alpha, targetApha, time);
}

Task BaseEnemyController::StunWithTime(float time) {
  if (!_isAlive || _isDeactiveForTutorial || (_isStunned && time < _stunTime)) co_return;
  const CancellationToken superseded = _stunTaskSource.Restart();
  _isStunned = true;
  _stunTime = time;
  // A stun stops the agent and leaves its speed alone, so a slow can begin or end meanwhile
  // without either undoing the other.
  agent->isStopped = true;
  agent->SetVelocity(Vec3(0));
  stunnedParticle->Play();

  while (_stunTime > 0) {
    co_await NextFrame();
    if (superseded.IsCancelled()) co_return;
    _stunTime -= World::Current().DeltaTime();
  }

  if (!_isAlive) co_return;
  stunnedParticle->Stop();
  _isStunned = false;
  agent->isStopped = false;
}

void BaseEnemyController::StopForTutorial() {
  _isDeactiveForTutorial = true;
  agent->SetVelocity(Vec3(0));
  // activeData.speed is left as it is, for ActivateForTutorial to resume with.
  agent->speed = 0;
}

void BaseEnemyController::ActivateForTutorial() {
  _isDeactiveForTutorial = false;
  agent->speed = activeData.speed;
}

void BaseEnemyController::SpeedDelayer() {
  // A speed of 3 starts at 9, while 1 is raised to 6 and 5 is held at 12.
  agent->speed = glm::clamp(activeData.speed * 3, 6.0f, 12.0f);
  _startingSpeedTween = Tween::Value<float>(this, agent->speed, activeData.speed, 5, [this](float speed) {
    // The burst keeps fading during a halt, but must not set the halted enemy moving.
    if (!_isDeactiveForTutorial) agent->speed = speed;
  });
}

}  // namespace game
