/*
 * Turns the enemy and level files into game data and throws DataError, naming the field, on the
 * first value it cannot accept. LoadCampaign drives it: the enemies are read first and added to
 * the resources, because each wave looks its enemies up there by name. Levels are then read from
 * the top down, chapter to level to wave. Enemy templates are looked up in the resources as well,
 * so they have to be there before the enemies are read.
 */
#include "content/assets/CampaignLoader.h"

#include <algorithm>

#include "content/kit/Prelude.h"
#include "content/templates/EnemyTemplates.h"
#include "game/economy/GamePlayEconomyController.h"

namespace content {
namespace {

// Choice gives a position in this list, which is cast to EnemyType, so the order has to follow
// that enum.
constexpr std::array<std::string_view, 3> EnemyTypeNames{"NormalEnemy", "Boss", "SpawnAtFoward"};
constexpr int MaxAmount = 1'000'000;
constexpr int MaxCount = 200;

const Template<BaseEnemyController>* FindTemplate(const DataNode& name, const Resources& resources) {
  const auto* found = resources.Find<Template<BaseEnemyController>>(name.Text());
  if (found == nullptr) name.Fail(fmt::format("there is no enemy template {}", name.Text()));
  return found;
}

// With `extends`, the whole of an earlier enemy is copied first and the fields given here replace
// its values. Only enemies above this one can be found, so no chain can loop.
EnemyData ReadEnemy(const DataNode& node, const std::vector<EnemyScriptable>& earlier, const Resources& resources) {
  node.AllowOnly({"extends", "template", "type", "health", "damage", "speed", "attackRange", "attackRate", "splitsInto",
                  "hasShield", "diesOnAttack"});
  EnemyData enemy;
  const bool extends = node.Has("extends");
  if (extends) {
    const auto base = std::ranges::find(earlier, node["extends"].Text(), &EnemyScriptable::name);
    if (base == earlier.end()) node["extends"].Fail("expected an enemy that is defined above");
    enemy = base->enemyData;
  }
  // A field is required unless there is a base to supply it: {"extends": "A", "health": 50} keeps
  // A's damage and speed, while without `extends` a missing damage fails.
  const auto needs = [&](std::string_view key) { return !extends || node.Has(key); };
  if (needs("template")) enemy.enemyPrefab = FindTemplate(node["template"], resources);
  if (needs("health")) enemy.health = node["health"].Int(1, MaxAmount);
  if (needs("damage")) enemy.damage = node["damage"].Int(0, MaxAmount);
  if (needs("speed")) enemy.speed = node["speed"].Float(0.1f, 100);
  if (needs("attackRate")) enemy.attackRate = node["attackRate"].Float(0, 60);
  if (node.Has("attackRange")) enemy.attackRange = node["attackRange"].Float(0, 100);
  if (node.Has("type")) enemy.enemyType = static_cast<EnemyType>(node["type"].Choice(EnemyTypeNames));
  if (node.Has("splitsInto")) enemy.enemySplitPrefab = FindTemplate(node["splitsInto"], resources);
  // Worked out after the merge, so a split template taken from the base counts too.
  enemy.canSplitOnDeath = enemy.enemySplitPrefab != nullptr;
  enemy.hasShield = node.BoolOr("hasShield", enemy.hasShield);
  enemy.diesOnAttack = node.BoolOr("diesOnAttack", enemy.diesOnAttack);

  // The checks look at the merged enemy: a base with 9 health that splits is accepted, but one
  // extending it with 2 health is not.
  if (enemy.canSplitOnDeath && enemy.health < 3) node.Fail("a splitter needs 3 health, a third of which its young get");
  for (const auto* used : {enemy.enemyPrefab, enemy.enemySplitPrefab}) {
    if (enemy.diesOnAttack && used != nullptr && !HasBlastEffect(used->Name())) {
      node.Fail(fmt::format("a bomber needs a blast effect, and the template {} has none", used->Name()));
    }
  }
  return enemy;
}

const EnemyScriptable* FindEnemy(const std::string& name, const DataNode& place, const Resources& resources) {
  const auto* found = resources.Find<EnemyScriptable>(name);
  if (found == nullptr) place.Fail(fmt::format("there is no enemy {}", name));
  return found;
}

// The boss goes in last with a count of 1, and is enough on its own to make a wave.
StageData ReadWave(const DataNode& node, const Resources& resources) {
  node.AllowOnly({"coins", "enemies", "boss"});
  StageData wave;
  if (node.Has("coins")) wave.coinReward = node["coins"].Int(0, MaxAmount);
  if (node.Has("enemies")) {
    for (const auto& [name, count] : node["enemies"].Members()) {
      wave.enemies.push_back({FindEnemy(name, count, resources), count.Int(1, MaxCount)});
    }
  }
  if (node.Has("boss")) {
    wave.stageType = StageType::BossWave;
    wave.enemies.push_back({FindEnemy(node["boss"].Text(), node["boss"], resources), 1});
  }
  if (wave.enemies.empty()) node.Fail("a wave needs an enemy");
  return wave;
}

LevelData ReadLevel(const DataNode& node, const Resources& resources) {
  LevelData level;
  for (const DataNode& wave : node.Elements()) level.level.push_back(ReadWave(wave, resources));
  // This has to come before the next check, which calls front().
  if (level.level.empty()) node.Fail("a level needs a wave");
  // The tutorial has the player buy the first upgrade with the first wave's coins, and a wave to use it in.
  if (level.level.front().coinReward < GamePlayEconomyController::SlotUpgradeBaseCost || level.level.size() < 2) {
    node.Elements().front().Fail(fmt::format("the first wave must pay at least {} coins, and a second wave must follow",
                                             GamePlayEconomyController::SlotUpgradeBaseCost));
  }
  return level;
}

}  // namespace

std::vector<EnemyScriptable> ReadEnemies(const DataNode& file, const Resources& resources) {
  std::vector<EnemyScriptable> enemies;
  // ReadEnemy runs before the push_back, so it sees just the enemies above its own.
  for (const auto& [name, node] : file.Members()) enemies.push_back({name, ReadEnemy(node, enemies, resources)});
  return enemies;
}

std::vector<LevelDataScriptable> ReadChapters(const DataNode& file, const Resources& resources) {
  file.AllowOnly({ChapterNames[0], ChapterNames[1]});
  std::vector<LevelDataScriptable> chapters;
  for (const std::string_view name : ChapterNames) {
    LevelDataScriptable& chapter = chapters.emplace_back();
    // Both chapter names must be present, though one of them may hold an empty list.
    for (const DataNode& level : file[name].Elements()) chapter.levels.push_back(ReadLevel(level, resources));
  }
  if (chapters[0].levels.empty() && chapters[1].levels.empty()) file.Fail("there is no level");
  return chapters;
}

void LoadCampaign(const std::filesystem::path& assets, Resources& resources) {
  for (const EnemyScriptable& enemy : ReadEnemies(DataNode::Read(assets / "data/enemies.json"), resources)) {
    resources.Add(enemy.name, enemy);
  }
  const auto chapters = ReadChapters(DataNode::Read(assets / "data/levels.json"), resources);
  for (std::size_t i = 0; i < chapters.size(); ++i) resources.Add(std::string(ChapterNames[i]), chapters[i]);
}

}  // namespace content
