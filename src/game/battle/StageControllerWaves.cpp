// A wave, from its first spawn to its last death.
#include <algorithm>

#include "game/battle/StageController.h"
#include "game/battle/WaveRules.h"
#include "game/economy/CoinAnimator.h"
#include "game/economy/GamePlayEconomyController.h"
#include "game/services/IObjectPoolService.h"
#include "game/services/ITutorialService.h"

namespace game {
namespace {

constexpr int SkillLessonStep = 11;
// How much nearer to the wall a burrower comes up.
constexpr float ForwardSpawnDistance = 80;

// Always a fresh one: a parked enemy still shows its death.
BaseEnemyController& GetEnemyObject(const Template<BaseEnemyController>& prefabReference) {
  BaseEnemyController& enemy = prefabReference.Instantiate();
  enemy.GetObject().SetActive(false);
  enemy.GetTransform().SetRotation(Euler(BaseEnemyController::FacingWall));
  return enemy;
}

}  // namespace

void StageController::SendWaveEnemies() {
  if (stage >= WaveCount()) throw std::out_of_range("The level has no more waves");
  _allEnemiesActivated = false;
  const std::vector<const EnemyScriptable*> kinds = ListWaveEnemies(_stageData[static_cast<std::size_t>(stage++)]);
  _waveSize = static_cast<int>(kinds.size());
  _spawnCount = 0;
  const auto times = DrawSpawnTimes(_waveSize, _economyController->GetCurrentSlotUpgradeCounter(),
                                    _tutorialService->GetTutorialStep() == SkillLessonStep, _random);
  for (std::size_t i = 0; i < kinds.size(); ++i) SpawnAfter(times[i], kinds[i]);
}

// While a lesson holds the battle, the wave's timers stand still with its enemies: those due meanwhile come after it,
// as far apart as they were due, and do not gather at the far end to set off all together.
Task StageController::SpawnAfter(std::chrono::milliseconds delay, const EnemyScriptable* kind) {
  const double due = UnheldTime() + Seconds(delay).count();
  do {
    if (_haltedForTutorial) {
      co_await WaitUntil(_isReleased);
    } else {
      co_await Delay(Seconds(static_cast<float>(due - UnheldTime())));
    }
  } while (due - UnheldTime() > World::TimeTolerance);
  Spawn(*kind);
}

void StageController::Spawn(const EnemyScriptable& kind) {
  ++_spawnCount;
  BaseEnemyController& enemy = GetEnemyObject(*kind.enemyData.enemyPrefab);
  enemy.Initialize(kind.enemyData, player->moveTarget);
  ActivateEnemy(enemy, false);
  OnEnemySpawned(static_cast<float>(_spawnCount) / static_cast<float>(_waveSize));
  if (_spawnCount < _waveSize) return;
  _allEnemiesActivated = true;
  OnLastEnemySpawned();
}

void StageController::Split(const BaseEnemyController& parent) {
  const EnemyData copy = SplitCopyOf(parent.GetConfigData());
  for (const float side : {5.0f, -5.0f}) {
    BaseEnemyController& young = GetEnemyObject(*copy.enemySplitPrefab);
    young.GetTransform().SetPosition(parent.GetTransform().Position() + Vec3(side, 0, 0));
    young.Initialize(copy, player->moveTarget);
    ActivateEnemy(young, true);
  }
}

void StageController::ActivateEnemy(BaseEnemyController& enemy, bool split) {
  if (!split) SetEnemyPosition(enemy);
  enemy.gameIsFinished = _isWallDown;  // Like those already on the field, it waits for a revive.
  enemy.enemyVisual->SetLocalScale(0);
  enemy.GetTransform().SetParent(GetTransform());
  enemy.OnEnemyDie.Subscribe(this, &StageController::OnEnemyDied);
  enemy.OnEnemyAttack.Subscribe(this, &StageController::OnEnemyAttack);
  enemy.OnEnemyTakeDamage.Subscribe(this, &StageController::OnEnemyTakeHit);
  enemies.emplace_back(enemy);

  if (enemy.activeData.enemyType == EnemyType::SpawnAtFoward) return Appear(enemy, 0.5f, 0.75f);
  Tween::DelayedCall(enemy, split ? 0.45f : 0, [self = Ref(this), waiting = Ref(enemy), split] {
    self->Appear(*waiting, 0, split ? 0.45f : 0.75f);
  });
}

void StageController::Appear(BaseEnemyController& enemy, float growthDelay, float growthSeconds) const {
  enemy.GetObject().SetActive(true);
  enemy.Activate();
  if (_haltedForTutorial) enemy.StopForTutorial();
  Tween::Scale(enemy.enemyVisual, 1, growthSeconds).SetDelay(growthDelay);
}

void StageController::SetEnemyPosition(BaseEnemyController& enemyController) {
  const EnemyType type = enemyController.GetConfigData().enemyType;
  const int lane = DrawLane(_lastSpawnPoint, spawnRadius, _random);
  _lastSpawnPoint = type == EnemyType::Boss ? 0 : lane;

  Vec3 position = spawnPoint->Position();
  position.x += static_cast<float>(_lastSpawnPoint);
  position.y = std::min(position.y, 0.0f);
  if (type == EnemyType::SpawnAtFoward) position.z -= ForwardSpawnDistance;
  enemyController.GetTransform().SetPosition(position);
}

void StageController::OnEnemyAttack(float damage) { player->TakeDamage(damage); }

void StageController::OnEnemyTakeHit(BaseEnemyController& enemy, float damage, bool isCritical) {
  enemyEffect->HitText(isCritical, enemy.hitTargetTransform->Position() + Vec3(0, 1, 0), damage);
}

void StageController::OnEnemyDied(BaseEnemyController& enemy) {
  enemy.OnEnemyDie.Unsubscribe(this, &StageController::OnEnemyDied);
  enemy.OnEnemyAttack.Unsubscribe(this, &StageController::OnEnemyAttack);
  enemy.OnEnemyTakeDamage.Unsubscribe(this, &StageController::OnEnemyTakeHit);
  std::erase(enemies, Ref(enemy));
  if (enemy.activeData.canSplitOnDeath) Split(enemy);

  const bool endsLevel = _allEnemiesActivated && enemies.empty() && stage >= WaveCount();
  CompleteWaveIfCleared();
  if (!endsLevel) BackToPool(enemy);
}

void StageController::CompleteWaveIfCleared() {
  if (!_allEnemiesActivated || !enemies.empty() || _isWallDown) return;
  _allEnemiesActivated = false;
  if (stage >= WaveCount()) return CompleteLevel();
  // Owed before the wave is reported, so that the run saved then holds the coins that the chest has yet to pay.
  const int gold = _stageData[static_cast<std::size_t>(stage - 1)].coinReward;
  _rewardOnItsWay += gold;
  OnStageComplete();
  _lastSpawnPoint = 0;
  GiveStageEndGold(gold);
}

void StageController::GiveStageEndGold(int gold) {
  coinAnimator->OpenChest(gold, [self = Ref(*this), economy = _economyController, gold] {
    if (self) self->_rewardOnItsWay -= gold;
    economy->AddCurrency(gold, {});
  });
}

// Parked rather than destroyed, so that the projectiles on their way to it still land.
Task StageController::BackToPool(Ref<BaseEnemyController> enemy) {
  co_await Delay(1500ms);
  if (enemy) _objectPoolService->Push(enemy->GetObjectPoolKey(), enemy->GetObject());
}

}  // namespace game
