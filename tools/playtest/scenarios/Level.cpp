// Plays one level once. Losing it is not an error.
#include "playtest/LevelPlay.h"
#include "playtest/scenarios/Scenarios.h"

namespace playtest {

// Sets the seed before the player is made and the level starts. The rig is closed before its
// errors are copied, so that any added by closing reach the report. An unknown player name throws.
Report LevelScenario(const Options& options) {
  Rig rig;
  rig.options.seed = options.Seed();
  const auto player = MakePlayer(options.Text("player", "skilled"), rig);
  const LevelResult result = PlayLevel(rig, *player, options.Number("level", 1));
  rig.Close();
  return {fmt::format(R"({{"won": {}, "waves": {}, "spins": {}, "jackpots": {}, "seconds": {:.1f}, "wall": {:.0f}}})",
                      result.won, result.waves, result.spins, result.jackpots, result.seconds, result.wallHealth),
          rig.errors};
}

}  // namespace playtest
