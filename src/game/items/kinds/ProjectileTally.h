// Counts projectiles, for tuning: one that is still under way when its item is used again is stopped, and lost.
#pragma once

namespace game {

// The world has one.
struct ProjectileTally {
  int thrown = 0;
  int stopped = 0;
};

}  // namespace game
