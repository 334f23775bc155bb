// The section of the game scene that works the reels: the control desk, the energy offer, the jackpot banner and the
// auto-spin pop-up.
#pragma once

#include "content/scenes/Stage.h"
#include "game/board/SlotMachineController.h"

namespace content {

struct ReelsSection;

// Adds to stage.deck, stage.hud and stage.overlay: build it before the HUD and the panels, which cover its parts.
SlotMachineController& BuildSlotMachine(const Stage& stage, const ReelsSection& reels);

}  // namespace content
