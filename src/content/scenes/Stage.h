// The frame of the game scene: the camera, the canvases and the places on them that the scene's sections fill.
#pragma once

#include "content/kit/Prelude.h"

namespace content {

struct CameraPose {
  Vec3 position;
  Vec3 degrees;
};

// In battle the wall stands at 46% of the screen's height and the spawn line at 85%.
inline constexpr CameraPose BattlePose{{0, 118, -106}, {46, 0, 0}};
// Further back, so that the wall shows above the raised machine.
inline constexpr CameraPose BoardPose{{0, 118, -189}, {46, 0, 0}};

// Valid while the scene is being built. From back to front:
struct Stage {
  Camera& camera;  // In the board pose.
  // The bottom 1800 x 850 of the screen. A battle slides it out of sight, and with it the four below come down.
  RectTransform& boardPanel;
  // A point 600 above the panel's top edge: the slot machine's own transform, which is scaled between the phases.
  RectTransform& machine;
  // The machine's background, 1020 x 850 at anchored y 150 until it is upgraded. Its window begins 84 inside.
  RectTransform& cabinet;
  // 880 x 130, standing on the cabinet: the wall's health and shield.
  RectTransform& gauges;
  // 1800 x 300, standing on the panel: the spin button, the skills and the energy.
  RectTransform& deck;
  // The panel's own rectangle: the buttons in its lower 420, clear of its middle, and the tray above them.
  RectTransform& shelf;
  // The whole screen. The HUD keeps to the top 260.
  RectTransform& hud;
  // The whole screen, on a canvas that is nearer than any projectile: panels, pop-ups and the fade.
  RectTransform& overlay;
};

Stage BuildStage();

}  // namespace content
