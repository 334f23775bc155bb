// Where the portrait picture lies in a window of any shape: as large as fits, and centred.
#pragma once

#include <algorithm>
#include <limits>

#include "engine/device/Devices.h"
#include "platform/render/Prelude.h"

namespace platform {

struct Viewport {
  // `windowPixels` is the drawable size, which on a dense display exceeds the size that the desktop reports.
  // `longestSide` is that of the largest picture that the graphics driver can draw: a window beyond it gets a
  // smaller picture, in its middle.
  explicit Viewport(PixelSize windowPixels, int longestSide = std::numeric_limits<int>::max())
      : window(glm::max(windowPixels, 1)) {
    const Vec2 room = Vec2(window) / engine::ScreenSize;
    const float most = static_cast<float>(longestSide) / std::max(engine::ScreenSize.x, engine::ScreenSize.y);
    size = glm::max(PixelSize(glm::round(engine::ScreenSize * std::min({room.x, room.y, most}))), 1);
    corner = (window - size) / 2;
  }

  PixelSize window;
  PixelSize size;
  glm::ivec2 corner;  // The picture's bottom left, from the window's.

  // `share` runs from (0, 0) at the window's top left to (1, 1). The result may lie outside the screen.
  Vec2 ToScreenPoint(Vec2 share) const {
    const Vec2 pixel = Vec2(share.x, 1 - share.y) * Vec2(window);
    return (pixel - Vec2(corner)) / Vec2(size) * engine::ScreenSize;
  }
};

}  // namespace platform
