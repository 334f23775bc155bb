// What one picture cost, for the benchmarks and the window.
#pragma once

namespace platform {

struct FrameFigures {
  int drawCalls = 0;
  int modelTriangles = 0;
  int flatTriangles = 0;
  // Sprites, letters and models that were met for the first time, and so rasterised or uploaded.
  int firstUses = 0;
  // The picture is the last one again, and was not drawn afresh.
  bool isUnchanged = false;
  // The rectangles around the changes that were drawn apart; 0 when the picture was drawn whole or not at all.
  int parts = 0;
  // What changed was drawn under a kept picture of all that lies over it.
  bool isCovered = false;
  // Nothing changed but what lies under that kept picture, such as embers drifting under an interface that stays as
  // it is, or under a page that stays as it is over a backdrop that dims the whole picture, or nothing at all.
  bool isQuiet = false;
  // What changed was drawn on the program's own thread, not by the driver.
  bool isDrawnHere = false;
};

}  // namespace platform
