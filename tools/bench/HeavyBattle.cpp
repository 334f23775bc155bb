/*
 * Sets up a battle whose load stays steady, by restoring a saved run with a filled machine against
 * one wave of enemies that outlast it. The constructor starts the rig, Begin sends the wave and
 * turns on auto-spin, AwaitCrowd waits until the enemies are all on the field, and Step then
 * advances one frame. LateMachine gets its machine by having a player fight through a real level.
 */
#include "bench/HeavyBattle.h"

#include "game/board/SpinButtonHoldController.h"
#include "game/data/GamePlaySaveData.h"
#include "game/data/PreferenceKeys.h"
#include "playtest/players/Player.h"

namespace bench {
namespace {

using namespace playtest;

constexpr int Level = 3;  // The first with no lesson or pop-up.
constexpr float CrowdDepth = 80;

// Every ordinary creature in turn. Their ranges spread them over the field.
std::vector<EnemyScriptable> Crowd(int count) {
  std::vector<const EnemyScriptable*> kinds = GameResources().All<EnemyScriptable>();
  // Creatures that die by attacking would thin out the crowd, whose size AwaitCrowd compares
  // exactly.
  std::erase_if(kinds, [](const EnemyScriptable* kind) {
    return kind->enemyData.diesOnAttack || kind->enemyData.enemyType != EnemyType::NormalEnemy;
  });
  std::vector<EnemyScriptable> crowd;
  for (int i = 0; i < count; ++i) {
    EnemyData& enemy = crowd.emplace_back(*kinds[crowd.size() % kinds.size()]).enemyData;
    // With this health the crowd survives the weapons, and without damage the wall does too.
    enemy.health = 100'000'000;
    enemy.damage = 0;
    // Spaces the ranges evenly from 0 to just short of CrowdDepth: of 60 enemies, number 30 gets
    // 40.
    enemy.attackRange = CrowdDepth * static_cast<float>(i) / static_cast<float>(count);
  }
  return crowd;
}

GamePlaySaveData FullMachine(ItemTypeEnum weapon) {
  const BoardItemSave item{GameResources().Get<ItemsScriptable>(ItemsScriptable::Path).Find(weapon), 3};
  GamePlaySaveData run{.playerHealth = RunLimits::WallHealth, .slotUpgradeCount = RunLimits::SlotUpgrades};
  run.items.assign(RunLimits::Columns, {std::vector(RunLimits::Rows, item)});
  return run;
}

// Throws, so that nothing is timed in a battle that never began.
void Await(Rig& rig, const std::function<bool()>& condition) {
  if (!rig.RunUntil(condition, 600)) throw std::runtime_error("The heavy battle does not get going");
}

}  // namespace

HeavyBattle::HeavyBattle(int enemyCount, ItemTypeEnum weapon) : HeavyBattle(enemyCount, FullMachine(weapon)) {}

HeavyBattle::HeavyBattle(int enemyCount, const GamePlaySaveData& machine) : _enemies(Crowd(enemyCount)) {
  StageData wave;
  // The wave points into _enemies, which must not change from here on.
  for (const EnemyScriptable& enemy : _enemies) wave.enemies.push_back({&enemy, 1});
  _chapter.levels.assign(Level, {{wave}});
  // The callback keeps `this` and hands out the address of _chapter, so the battle must stay where
  // it was made.
  _rig.options.gameScene = [this] {
    content::BuildGameScene();
    World::Current().Find<StageController>()->data = {&_chapter, &_chapter};
  };
  SkipToLevel(_rig, Level);
  GamePlaySaveData run = machine;
  // A machine from LateMachine brings the health, wave number and tray of its own level, but this
  // chapter has a single wave and starts afresh.
  run.playerHealth = RunLimits::WallHealth;
  run.currentStage = 0;
  run.itemsOnSpawner.clear();
  _rig.preferences->Write(PreferenceKeys::SavedRun, run.ToJson());
  _rig.Start();
}

void HeavyBattle::Begin() {
  const GameView& game = GameView::Current();
  Await(_rig, [&] { return game.IsBoardReady(); });
  TapIfOffered(_rig, *game.board->playButton);
  _rig.Run(2);
  _rig.Hold(ScreenPointOf(*game.machine->spinButton), 2);
  Await(_rig, [&] { return game.machine->spinButtonAutoHold->isAutoSpinActive; });
}

void HeavyBattle::AwaitCrowd() {
  Await(_rig, [this] { return GameView::Current().stage->enemies.size() == _enemies.size(); });
  _rig.Run(10);
}

void HeavyBattle::Step() {
  _rig.Step();
  // These lists would otherwise grow for as long as the battle is stepped.
  _rig.devices.audio.played.clear();
  _rig.devices.haptics.impacts.clear();
}

GamePlaySaveData LateMachine(int level) {
  Rig rig;
  SkipToLevel(rig, level);
  rig.Start();
  const GameView& game = GameView::Current();
  const int waves = game.stage->WaveCount();
  const auto player = MakePlayer("skilled", rig);
  // Play saves the run and then sends the wave.
  const bool reached = player->PlayUntil([&] { return game.stage->stage == waves; }, 1200);
  // The run was saved as the last wave was sent, so it holds the machine that the player took into
  // it.
  const std::string saved = rig.preferences->GetString(PreferenceKeys::SavedRun);
  std::optional<GamePlaySaveData> run;
  if (reached) run = GamePlaySaveData::FromJson(saved, Load<ItemsScriptable>(ItemsScriptable::Path));
  if (!run) throw std::runtime_error("The skilled player does not reach the last wave");
  return *run;
}

}  // namespace bench
