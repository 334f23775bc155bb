// The slot machine's cabinet, with the reels behind its window and the frame around the rows that pay.
#pragma once

#include "content/scenes/Stage.h"
#include "game/board/ItemSpawnController.h"
#include "game/board/SpinController.h"

namespace content {

struct ReelsSection {
  SpinController& spinController;
  // Both span row 2: 220 high, at local y -110. At 440 and y 0 they span rows 1 and 2.
  RectTransform& secondFrame;      // Carries the bright frame and its arrows.
  RectTransform& secondFrameMask;  // The reels are shaded above and below it.
  Image& secondFrameGlass;         // Transparent until a battle.
};

// All of it hangs from the cabinet's bottom left, so that growing the cabinet uncovers the next column or the top row.
ReelsSection BuildReels(const Stage& stage, ItemSpawnController& tray);

}  // namespace content
