// Follows the tutorial by what it shows, without knowing its step.
#pragma once

#include "playtest/GameView.h"

namespace playtest {

// Taps when a prompt asks for it. When the hand is shown, watches it, and then taps exactly where its fingertip is or
// drags along its way. Gives false if the tutorial is showing nothing, and the player is on its own.
bool FollowHints(Rig& rig, const GameView& game);

}  // namespace playtest
