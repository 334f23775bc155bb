// Runs one scenario on the real game, with no window. The last line printed is a JSON object. The exit code is 0 if
// all went well, 1 if anything went wrong and 2 for a wrong command line.
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "playtest/scenarios/Scenarios.h"

namespace {

using namespace playtest;

// A row of the table below. The usage text is printed as help and also handed to `Options` with
// the arguments, so it is more than documentation.
struct Scenario {
  std::string_view name;
  std::string_view usage;
  std::string_view purpose;
  Report (*run)(const Options&);
};

// `Run` searches this table and `PrintUsage` lists it, so a new row needs no other change here.
// Names must differ, as the search stops at the first match.
constexpr Scenario Scenarios[] = {
    {"level", "[--level N] [--player skilled|ordinary|careless]", "Plays one level.", LevelScenario},
    {"tutorial", "[--player skilled|ordinary|careless]", "Follows the tutorial from a fresh install.",
     TutorialScenario},
    {"campaign", "[--player skilled|ordinary|careless] [--runs N] [--threads N]", "Plays every level N times.",
     CampaignScenario},
    {"tour", "--out DIR [--width PIXELS] [--only MOMENT]", "Pictures every screen, and records a jackpot.",
     TourScenario},
    {"sound", "--out DIR [--level N] [--player skilled|ordinary|careless] [--battle ITEM|all]",
     "Writes every clip, the mix of levels 10 and 20 (or of level N) and of the heaviest battles (or of the one with "
     "ITEM), measures them and checks the mix.",
     SoundScenario},
    {"monkey", "[--minutes N]", "Touches and restarts the game at random for N minutes; 0 plays one episode.",
     MonkeyScenario},
};

void PrintUsage() {
  fmt::print(stderr, "Usage: playtest SCENARIO [--seed N] [OPTION VALUE]...\n");
  for (const Scenario& scenario : Scenarios) {
    fmt::print(stderr, "  {} {}\n      {}\n", scenario.name, scenario.usage, scenario.purpose);
  }
}

Report Run(std::span<const std::string> arguments) {
  if (arguments.empty()) throw std::invalid_argument("Name a scenario");
  const Scenario* scenario = std::ranges::find(Scenarios, arguments.front(), &Scenario::name);
  if (scenario == std::end(Scenarios)) throw std::invalid_argument("Unknown scenario " + arguments.front());
  // The scenario's own name is dropped: `level --level 3` leaves `--level 3` as the options.
  return scenario->run(Options(arguments.subspan(1), scenario->usage));
}

}  // namespace

int main(int argc, char** argv) {
  Report report;
  try {
    // The temporary vector lives until this statement ends, so the span that `Run` takes stays
    // valid for the whole scenario.
    report = Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    // This handler must stand before the general one, which would catch the same type. It also
    // receives an `invalid_argument` thrown while a scenario runs.
    fmt::print(stderr, "{}\n", error.what());
    PrintUsage();
    return 2;
  } catch (const std::exception& error) {
    // A failure becomes a report with an empty JSON object and one error, so the last line stays
    // valid JSON and the exit code is 1.
    report = {"{}", {error.what()}};
  }
  // Empties the buffer first, so that the scenario's output comes before the errors when both
  // streams go to one place.
  std::fflush(stdout);
  for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
  fmt::print("{}\n", report.json);
  return report.errors.empty() ? 0 : 1;
}
