/*
 * Plays one level while handlers on the game's events do the counting, then reads the final state
 * from the world, which is still running when the result is returned.
 */
#include "playtest/LevelPlay.h"

#include <algorithm>

namespace playtest {

LevelResult PlayLevel(Rig& rig, Player& player, int level) {
  SkipToLevel(rig, level);
  rig.Start();
  // Only after `Start`, since the view belongs to the scene that is running.
  const GameView& game = GameView::Current();

  LevelResult result;
  Object listener;
  const auto cleared = [&result, &game] {
    ++result.waves;
    result.wallByWave.push_back(game.wall->GetCurrentHealth());
  };
  game.stage->OnStageComplete.Subscribe(listener, cleared);
  game.stage->OnLevelComplete.Subscribe(listener, cleared);
  game.machine->OnSpinButtonResult.Subscribe(listener, [&result](const PaidItems& paid, float /*spinPower*/) {
    ++result.spins;
    // A spin that pays two jackpots still adds one.
    if (std::ranges::any_of(paid, [](const PaidItem& item) { return item.jackpotCount > 1; })) ++result.jackpots;
  });

  // A stuck level still gets its result filled in, with the numbers reached so far.
  if (!player.FinishLevel())
    Log::Error("Level {} is stuck at wave {} with seed {}", level, game.stage->stage, rig.options.seed);
  result.won = game.IsWon();
  result.seconds = rig.GetWorld().Time();
  result.wallHealth = game.wall->GetCurrentHealth();
  // The handler has recorded the cleared waves, so a loss after five of them gives six entries
  // while `waves` stays 5.
  if (game.IsLost()) result.wallByWave.push_back(result.wallHealth);
  result.projectiles = rig.GetWorld().Get<ProjectileTally>();
  return result;
}

int LevelCount(const Resources& resources) {
  std::size_t count = 0;
  for (const std::string_view chapter : ChapterNames)
    count += resources.Get<LevelDataScriptable>(chapter).levels.size();
  return static_cast<int>(count);
}

}  // namespace playtest
