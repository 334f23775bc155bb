/*
 * Turns short descriptions into a state of the running game. Waves are found by scoring the
 * campaign's own data, and words such as "Axe2" become a saved run, which is written to the
 * preferences before the app starts and loads it. From then on the helpers read the current view
 * and act on it, so the board has to be opened before they are used. Their waiting goes through
 * one function, which throws when time runs out.
 */
#include "playtest/tour/Staging.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "game/data/PreferenceKeys.h"

namespace playtest {
namespace {

int EnemyCount(const StageData& wave) {
  int count = 0;
  for (const StageEnemyData& group : wave.enemies) count += group.count;
  return count;
}

// Of equals, the earliest. An empty chapter stands for all of them.
Wave BestWave(std::string_view chapter, int (*score)(const StageData& wave, bool endsLevel)) {
  Wave best;
  // A score of 0 means that a wave does not qualify, because only a score above the best so far is
  // taken. The same test keeps the earliest of equals.
  int bestScore = 0;
  int number = 0;
  for (const std::string_view name : ChapterNames) {
    for (const LevelData& level : GameResources().Get<LevelDataScriptable>(name).levels) {
      // Counts the levels of every chapter, also of those passed over, because levels are numbered
      // through the whole campaign. If the first chapter had 10 levels, the second would start at
      // 11.
      ++number;
      for (int index = 0; (chapter.empty() || name == chapter) && index < std::ssize(level.level); ++index) {
        const int points = score(level.level[index], index + 1 == std::ssize(level.level));
        if (points <= bestScore) continue;
        bestScore = points;
        best = {number, index};
      }
    }
  }
  if (bestScore == 0) throw std::runtime_error(fmt::format("The chapter {} has no such wave", chapter));
  return best;
}

// The last character is the level and the rest the name, so "Axe2" is Axe at level 2, and a level
// has a single digit. The word must not be empty.
BoardItemSave ParseItem(std::string_view word) {
  if (word == "-") return {};
  const auto name = std::ranges::find(ItemTypeNames, word.substr(0, word.size() - 1));
  if (name == ItemTypeNames.end()) throw std::runtime_error(fmt::format("There is no item {}", word));
  // The position in the list of names is the enum's value, so both must keep the same order.
  const auto type = static_cast<ItemTypeEnum>(name - ItemTypeNames.begin());
  return {GameResources().Get<ItemsScriptable>(ItemsScriptable::Path).Find(type), word.back() - '0'};
}

std::vector<BoardItemSave> ParseItems(std::string_view words) {
  std::vector<BoardItemSave> items;
  std::istringstream stream{std::string(words)};
  for (std::string word; stream >> word;) items.push_back(ParseItem(word));
  return items;
}

}  // namespace

Wave BusiestWave(std::string_view chapter) {
  return BestWave(chapter, [](const StageData& wave, bool endsLevel) {
    if (endsLevel || wave.stageType == StageType::BossWave) return 0;
    // Kinds outweigh numbers: 3 groups with 20 enemies score 320 and beat 2 groups with 90, at
    // 290. A lead of more than 100 enemies would still outweigh one more group.
    return 100 * static_cast<int>(wave.enemies.size()) + EnemyCount(wave);
  });
}

Wave FullestWave() {
  return BestWave({}, [](const StageData& wave, bool) { return EnemyCount(wave); });
}

Wave FirstBossWave(std::string_view chapter) {
  // All boss waves score the same, so the earliest wins.
  return BestWave(chapter, [](const StageData& wave, bool) { return wave.stageType == StageType::BossWave ? 1 : 0; });
}

GamePlaySaveData RunWith(const std::vector<std::string_view>& rows, std::string_view tray) {
  GamePlaySaveData run{.playerHealth = RunLimits::WallHealth, .currency = 85, .itemsOnSpawner = ParseItems(tray)};
  // The save holds columns of slots, while the words come row by row, hence the swapped indices
  // below.
  run.items.assign(RunLimits::Columns, {std::vector<BoardItemSave>(RunLimits::Rows)});
  // With three rows given and four in the machine, filling starts at row 1.
  int row = RunLimits::Rows - static_cast<int>(rows.size());
  for (const std::string_view words : rows) {
    int column = 0;
    for (const BoardItemSave& item : ParseItems(words)) {
      // A row or column too many throws here, before the loop below looks for an upgrade to open
      // it. A "-" opens its slot too.
      run.items.at(column).items.at(row) = item;
      while (!RunLimits::IsSlotOpen(column, row, run.slotUpgradeCount)) ++run.slotUpgradeCount;
      ++column;
    }
    ++row;
  }
  return run;
}

const GameView& OpenBoard(Rig& rig, Wave wave, GamePlaySaveData run) {
  run.currentStage = wave.index;
  SkipToLevel(rig, wave.level);
  rig.preferences->Write(PreferenceKeys::AttemptCount, 2);  // A first attempt may stop to explain the automatic spin.
  rig.preferences->Write(PreferenceKeys::SavedRun, run.ToJson());
  rig.Start();
  const GameView& game = GameView::Current();
  Await(rig, "the board", [&] { return game.IsBoardReady(); });
  rig.Run(1.5f);
  return game;
}

// The condition is checked repeatedly while the game runs, so it may also act on the game, as the
// one that clears a wave does.
void Await(Rig& rig, std::string_view what, const std::function<bool()>& condition, float seconds) {
  if (!rig.RunUntil(condition, seconds)) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
}

void Press(Rig& rig, const Button& button) {
  Await(rig, button.GetObject().name, [&] { return IsOffered(button); });
  TapIfOffered(rig, button);
}

void LetEnemiesAdvance(Rig& rig, float z) {
  const auto hasArrived = [z](const Ref<BaseEnemyController>& enemy) {
    // Enemies of the type SpawnAtFoward do not count, however near they are.
    return enemy->GetConfigData().enemyType != EnemyType::SpawnAtFoward && enemy->GetTransform().Position().z <= z;
  };
  Await(rig, "the enemies", [&] { return std::ranges::any_of(GameView::Current().stage->enemies, hasArrived); });
}

PaidItems SpinOnce(Rig& rig) {
  SlotMachineController& machine = *GameView::Current().machine;
  std::optional<PaidItems> result;
  Object listener;
  // Subscribed before the press, so that the result cannot be missed.
  machine.OnSpinButtonResult.Subscribe(listener, [&](const PaidItems& paid, float /*spinPower*/) { result = paid; });
  Await(rig, "the machine", [&] { return !machine.IsSpinning(); });
  Press(rig, *machine.spinButton);
  Await(rig, "the reels", [&] { return result.has_value(); });
  return *result;
}

void ClearWave(Rig& rig) {
  StageController& stage = *GameView::Current().stage;
  bool isCleared = false;
  Object listener;
  stage.OnStageComplete.Subscribe(listener, [&] { isCleared = true; });
  // The wave may end its level as well, so either event counts as cleared.
  stage.OnLevelComplete.Subscribe(listener, [&] { isCleared = true; });
  const auto strike = [&] {
    // A copy, because deaths may change the list during the loop. The strike is repeated at each
    // check and so also reaches enemies that appear later.
    for (const Ref<BaseEnemyController>& enemy : std::vector(stage.enemies)) {
      if (enemy->IsAlive()) enemy->Die();
    }
    return isCleared;
  };
  Await(rig, "the end of the wave", strike, 180);
}

}  // namespace playtest
