// Paints text, with the capitals centred between the top and the bottom of its rectangle.
#pragma once

#include "engine/ui/Graphic.h"
#include "platform/render/Brush.h"

namespace platform {

struct TextStyle {
  float fontSize;
  Color color;
  Color outlineColor;  // Fades with `color`.
  engine::TextAlign align = engine::TextAlign::Center;
  bool wraps = false;
};

void PaintText(const Brush& brush, std::string_view text, Rect rect, const TextStyle& style);

}  // namespace platform
