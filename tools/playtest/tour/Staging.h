// Sets the real game up for a picture through a saved run, and plays it by pointer from there. Waves are chosen by
// what they hold, not by number, so the campaign can be retuned freely. What cannot be reached throws
// std::runtime_error.
#pragma once

#include <string_view>

#include "game/data/GamePlaySaveData.h"
#include "playtest/GameView.h"

namespace playtest {

struct Wave {
  int level = 1;
  int index = 0;
};

// Of the chapter's waves that have no boss and are followed by another, the largest with the most kinds of enemy.
Wave BusiestWave(std::string_view chapter);
Wave FirstBossWave(std::string_view chapter);
// Of every chapter's waves, the one with the most enemies.
Wave FullestWave();

// `rows` draws the machine from its top row down, in words such as "Axe2", with "-" for an empty slot; the lowest
// rows are meant if there are fewer than four. The run has the slot upgrades that they need.
GamePlaySaveData RunWith(const std::vector<std::string_view>& rows, std::string_view tray = "");

// Starts the app on that run, and returns when the board has settled.
const GameView& OpenBoard(Rig& rig, Wave wave, GamePlaySaveData run);

void Await(Rig& rig, std::string_view what, const std::function<bool()>& condition, float seconds = 60);
// Waits until the button is offered.
void Press(Rig& rig, const Button& button);
// Until an enemy has walked down the field to that z.
void LetEnemiesAdvance(Rig& rig, float z);
// Returns in the frame in which the reels pay.
PaidItems SpinOnce(Rig& rig);
// Strikes down each enemy of the present wave as it appears.
void ClearWave(Rig& rig);

}  // namespace playtest
