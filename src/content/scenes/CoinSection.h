// The flying coins and the reward chest, with the two HUD icons between which they travel.
#pragma once

#include "content/scenes/Stage.h"
#include "game/economy/CoinAnimator.h"

namespace content {

// Adds all of it to stage.hud, in front of what is there: build the plates that go behind the icons first.
// The coin icon is centred 130 from the left and the top, the wave bar's chest at x 400, 235 from the top.
CoinAnimator& BuildCoinAnimator(const Stage& stage);

}  // namespace content
