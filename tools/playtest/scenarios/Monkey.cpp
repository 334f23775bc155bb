// Plays episodes of random input, with the seeds from --seed upwards, until that much game time has passed.
#include "playtest/monkey/Episode.h"
#include "playtest/scenarios/Scenarios.h"

namespace playtest {

// The loop tests its limits after an episode, so one is played even with --minutes 0; the text of
// each error relies on that to replay its seed alone. An episode adds its errors whole, so the
// list can pass MostErrors.
Report MonkeyScenario(const Options& options) {
  constexpr std::size_t MostErrors = 100;

  const double wanted = 60.0 * options.Number("minutes", 10, 0);
  Report report;
  Reach reach;
  double seconds = 0;
  int episodes = 0;
  int stuck = 0;
  int restarts = 0;
  do {
    const std::uint64_t seed = options.Seed() + episodes++;
    const EpisodeResult result = PlayEpisode(seed, reach);
    seconds += result.seconds;
    stuck += result.isStuck ? 1 : 0;
    restarts += result.restarts;
    for (const std::string& error : result.errors) {
      report.errors.push_back(fmt::format("--seed {} --minutes 0: {}", seed, error));
    }
  } while (seconds < wanted && report.errors.size() < MostErrors);

  // Stuck episodes are taken off the error count: 5 errors with 2 episodes stuck print as
  // "errors": 3, "stuck": 2.
  report.json =
      fmt::format(R"({{"errors": {}, "stuck": {}, "restarts": {}, "episodes": {}, "minutes": {:.1f}, "reached": {}}})",
                  std::ssize(report.errors) - stuck, stuck, restarts, episodes, seconds / 60, reach.Json());
  return report;
}

}  // namespace playtest
