// From a fresh install, follows the tutorial and finishes level 1.
#include "game/data/PreferenceKeys.h"
#include "game/services/ITutorialService.h"
#include "playtest/players/Player.h"
#include "playtest/scenarios/Scenarios.h"

namespace playtest {

Report TutorialScenario(const Options& options) {
  Rig rig;
  rig.options.seed = options.Seed();
  const auto player = MakePlayer(options.Text("player", "skilled"), rig);
  rig.Start();
  player->FinishLevel();

  // Progress is read before the rig closes, while its game still runs. The fallbacks are those of
  // an install that has saved nothing: step 0, level 1.
  const int step = Preferences().GetInt(PreferenceKeys::TutorialStep, 0);
  const int level = Preferences().GetInt(PreferenceKeys::PlayerLevel, 1);
  const double seconds = rig.GetWorld().Time();
  // Finishing level 1 must have moved the player to level 2, and the tutorial must be done as
  // well.
  if (step != ITutorialService::Finished || level != 2)
    Log::Error("The tutorial stopped at step {} of level {}", step, level);
  rig.Close();
  return {fmt::format(R"({{"step": {}, "level": {}, "seconds": {:.1f}}})", step, level, seconds), rig.errors};
}

}  // namespace playtest
