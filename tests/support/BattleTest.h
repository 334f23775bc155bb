// A fixture with the real battlefield and nothing else, on which a test sends waves of its own making.
#pragma once

#include <deque>

#include "content/scenes/Battlefield.h"
#include "content/scenes/CoinSection.h"
#include "game/data/GamePlaySaveData.h"
#include "game/data/PreferenceKeys.h"
#include "game/economy/GamePlayEconomyController.h"
#include "game/services/ITutorialService.h"
#include "support/GameTest.h"

namespace game {

class BattleTest : public GameTest {
 protected:
  using Enemy = Ref<BaseEnemyController>;

  BattleTest() { preferences->Write(PreferenceKeys::TutorialStep, ITutorialService::Finished); }

  // Needs no world. It hits for 10 every 1.45 s, and never reaches the wall unless it is given a speed.
  static EnemyData Kind(std::string_view creature = "basic", int health = 30, float speed = 0) {
    const auto* prefab = &playtest::GameResources().Get<Template<BaseEnemyController>>(creature);
    return {.health = health, .damage = 10, .speed = speed, .attackRate = 1, .enemyPrefab = prefab};
  }

  StageEnemyData Entry(const EnemyData& kind, int count = 1) {
    return {&_kinds.emplace_back(EnemyScriptable{"", kind}), count};
  }

  // With the real campaign, unless `chapters` is filled.
  void StartBattlefield(const GamePlaySaveData* save = nullptr) {
    StartWith([this, save] {
      const content::Stage frame = content::BuildStage();
      const auto field = content::BuildBattlefield(frame, content::BuildCoinAnimator(frame));
      stage = field.stageController;
      wall = field.player;
      stones = field.breakableWall;
      camera = field.cameraController;
      icon = field.healthGauge;
      if (!chapters.empty()) stage->data = {&chapters.at(0), &chapters.at(1)};
      economy.Initialize(save);
      stage->Initialize(economy, save);
      wall->Initialize(save);
      stage->OnStageComplete.Subscribe(stage, [this] { ++wavesCleared; });
      stage->OnLevelComplete.Subscribe(stage, [this] { ++levelsCleared; });
      wall->OnStageFailed.Subscribe(stage, [this] {
        ++falls;
        stage->OnStageFailed();
        stones->DemolishAllWall();
      });
    });
  }

  void StartLevel(std::vector<StageData> waves) {
    chapters = {{.levels = {{std::move(waves)}}}, {}};
    StartBattlefield();
  }

  // Sends the kinds as the first of two waves, and returns them in that order once all have appeared. They are told
  // apart by their health.
  std::vector<Enemy> Send(const std::vector<EnemyData>& kinds) {
    StageData wave{.coinReward = 40};
    for (const EnemyData& kind : kinds) wave.enemies.push_back(Entry(kind));
    StartLevel({wave, wave});
    stage->SendWaveEnemies();
    EXPECT_TRUE(
        RunUntil([&] { return stage->enemies.size() == kinds.size() && stage->enemies.back()->IsAlive(); }, 20));
    std::vector<Enemy> inOrder;
    for (const EnemyData& kind : kinds) {
      for (const Enemy& enemy : stage->enemies) {
        if (enemy->GetTotalHealth() == kind.health) inOrder.push_back(enemy);
      }
    }
    return inOrder;
  }
  Enemy SendOne(const EnemyData& kind) { return Send({kind}).at(0); }

  static float ZOf(const Enemy& enemy) { return enemy->GetTransform().Position().z; }
  static void Place(const Enemy& enemy, float x, float z) {
    enemy->GetTransform().SetPosition({x, 0, z});
    enemy->MoveToTarget(*World::Current().Find<PlayerController>()->moveTarget);
  }
  static void Kill(const Enemy& enemy) { enemy->TakeDamage(9999, false, false); }
  float StopZ() const { return wall->moveTarget->Position().z; }
  float WallDamage() const { return PlayerController::MaximumHealth - wall->GetCurrentHealth(); }

  std::vector<LevelDataScriptable> chapters;
  GamePlayEconomyController economy;
  Ref<StageController> stage;
  Ref<PlayerController> wall;
  Ref<BreakableWall> stones;
  Ref<CameraController> camera;
  Ref<RectTransform> icon;  // Something on the screen for a skill to start from.
  int wavesCleared = 0;
  int levelsCleared = 0;
  int falls = 0;

 private:
  std::deque<EnemyScriptable> _kinds;
};

}  // namespace game
