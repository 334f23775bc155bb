// One installation of the game in the monkey's hands for a few minutes, and then in an ordinary player's.
#pragma once

#include "playtest/monkey/Reach.h"

namespace playtest {

struct EpisodeResult {
  double seconds = 0;  // Of game time, until the ordinary player took over.
  int restarts = 0;
  bool isStuck = false;
  std::vector<std::string> errors;  // Those of the first frame that had any: the episode ends there.
};

// The seed decides everything: the level, the length, the frame times and every touch. What the game comes to before
// the ordinary player takes over is added to `reach`.
EpisodeResult PlayEpisode(std::uint64_t seed, Reach& reach);

}  // namespace playtest
