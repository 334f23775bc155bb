// The moments of the game that the tour pictures.
#pragma once

#include <span>

#include "playtest/Rig.h"

namespace playtest {

struct Moment {
  std::string_view name;
  // Starts a rig whose store is empty, and returns at the instant to be pictured.
  void (*reach)(Rig& rig);
};

std::span<const Moment> TourMoments();

// Returns as the reels pay a line of five.
void HitJackpot(Rig& rig);

// In ContactSheets.cpp: every item's icons and models, and every enemy's poses.
void ShowItemSheet(Rig& rig);
void ShowEnemySheet(Rig& rig);

}  // namespace playtest
