// The desk under the reels: the energy on the left, the spin button in the middle, the skills on the right.
#pragma once

#include "content/scenes/Stage.h"
#include "game/board/SlotMachineController.h"

namespace content {

// Fills stage.deck, and wires its parts to `machine`.
void BuildControlDesk(const Stage& stage, SlotMachineController& machine);

}  // namespace content
