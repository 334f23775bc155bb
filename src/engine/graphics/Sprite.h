// A drawing, kept as SVG text until a renderer needs its pixels.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Sprite {
  // What a nine-slice does not stretch, in the units of `size`.
  struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
  };

  std::string name;
  std::string svg;
  Vec2 size{0};  // Its natural size, in canvas units.
  Border border;

  bool IsSliced() const { return border.left + border.bottom + border.right + border.top > 0; }
};

}  // namespace engine
