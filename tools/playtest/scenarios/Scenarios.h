// The playtest tool's scenarios. Each has a file of its own here, and a row in main.cpp.
#pragma once

#include <string>
#include <vector>

#include "playtest/scenarios/Options.h"

namespace playtest {

struct Report {
  std::string json;                 // One object on one line: the last that is printed.
  std::vector<std::string> errors;  // The game's and the scenario's own. Any of them fails the run.
};

Report LevelScenario(const Options& options);
Report TutorialScenario(const Options& options);
Report CampaignScenario(const Options& options);
Report TourScenario(const Options& options);
Report SoundScenario(const Options& options);
Report MonkeyScenario(const Options& options);

}  // namespace playtest
