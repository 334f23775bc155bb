// What all of the drawing code starts from.
#pragma once

#include <stdexcept>

#include "engine/core/Math.h"

namespace platform {

using engine::Color;
using engine::Mat4;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

using PixelSize = glm::ivec2;

// Nothing can be shown: there is no display or driver, or a shader or the font is missing. Its text is one line.
class GraphicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
