// Chooses the level and runs its waves: spawns the enemies, passes their attacks on to the wall, and reports when a
// wave or the level is cleared.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/battle/EnemyEffect.h"
#include "game/battle/SceneThemeController.h"
#include "game/battle/StageUtility.h"
#include "game/data/LevelData.h"

namespace game {

class CoinAnimator;
class GamePlayEconomyController;
class IObjectPoolService;
class ITutorialService;
class PushBackController;
class SlowSnowController;
struct GamePlaySaveData;

// Its object stays at the origin: enemies are its children, and must arrive exactly.
class StageController : public StageUtility {
 public:
  Signal<> OnStageComplete;  // Not for the level's last wave.
  Signal<> OnLevelComplete;
  Signal<> OnLastEnemySpawned;
  Signal<float> OnEnemySpawned;  // The share of the wave that has been placed.

  int level = 1;        // As stored: it keeps rising when the levels repeat.
  int uniqueLevel = 1;  // The one that is played, from 1 over both chapters.
  int stage = 0;        // The index of the next wave to send.
  int currentChapterLevel = 0;
  int maxChapterLevel = 0;
  int chapterId = 0;

  int spawnRadius = 20;  // Half the width of the lanes.
  Ref<Transform> spawnPoint;
  std::vector<const LevelDataScriptable*> data;  // The two chapters.
  Ref<EnemyEffect> enemyEffect;
  Template<PushBackController> pushBackController;
  Template<SlowSnowController> slowSnowController;
  Ref<Transform> scenePivotPoint;  // Where the snowball lands.
  Ref<Transform> wallPivotPoint;   // Where the wind starts.
  Ref<CoinAnimator> coinAnimator;
  Ref<SceneThemeController> themeController;

  // `saveData` is null for a fresh run, which counts as an attempt.
  void Initialize(GamePlayEconomyController& economyController, const GamePlaySaveData* saveData);
  // "Stage 2 / 5", naming the wave that is sent next.
  std::string GetWaveProgressText() const;
  int WaveCount() const { return static_cast<int>(_stageData.size()); }
  // The coins of cleared waves whose chest has not paid yet.
  int RewardOnItsWay() const { return _rewardOnItsWay; }

  void SendWaveEnemies();
  // Reports the wave, or the level, complete if its last enemy is dead. That waits while the wall is down, so this is
  // the last step of a revive.
  void CompleteWaveIfCleared();

  void OnStageFailed();

  // `rect` is the icon on the screen from which the skill starts.
  void OnReviveRwSuccess(const RectTransform& rect);
  void PushBackAllEnemies(const RectTransform& rect);
  void SlowDownAllEnemies(const RectTransform& rect);
  // True halts every listed enemy, and each that appears from then on; false lets them go on.
  void EnemyStateForTutorial(bool tutorialState);

 private:
  void OnDestroy() override;

  void SetStageData();
  void LevelStartEvent();
  void LevelCompleteEvent();
  void CompleteLevel();

  Task SpawnAfter(std::chrono::milliseconds delay, const EnemyScriptable* kind);
  // The game clock, less the time for which lessons have held the battle.
  double UnheldTime() const;
  void Spawn(const EnemyScriptable& kind);
  void Split(const BaseEnemyController& parent);
  void ActivateEnemy(BaseEnemyController& enemy, bool split);
  void Appear(BaseEnemyController& enemy, float growthDelay, float growthSeconds) const;
  void SetEnemyPosition(BaseEnemyController& enemyController);

  void OnEnemyAttack(float damage);
  void OnEnemyTakeHit(BaseEnemyController& enemy, float damage, bool isCritical);
  void OnEnemyDied(BaseEnemyController& enemy);
  void GiveStageEndGold(int gold);
  Task BackToPool(Ref<BaseEnemyController> enemy);
  void SlowAllEnemies();

  std::span<const StageData> _stageData;
  Ref<GamePlayEconomyController> _economyController;
  Ref<IObjectPoolService> _objectPoolService;
  Ref<ITutorialService> _tutorialService;
  Random _random = World::Current().NewRandom();
  int _lastSpawnPoint = 0;  // The previous lane; 0 when there is none.
  int _waveSize = 0;
  int _spawnCount = 0;
  int _rewardOnItsWay = 0;
  bool _haltedForTutorial = false;
  // On the game clock: how long lessons have held the battle, before the one that holds it now, and when that began.
  double _heldSeconds = 0;
  double _holdStart = 0;
  std::function<bool()> _isReleased = [this] { return !_haltedForTutorial; };
  bool _allEnemiesActivated = false;  // Cleared again once the wave has been reported complete.
  bool _isWallDown = false;
};

}  // namespace game
