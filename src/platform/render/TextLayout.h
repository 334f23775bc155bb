// Breaks a text into lines and finds the size at which it fits its box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Font.h"

namespace platform {

struct TextLayout {
  static constexpr float LineHeight = 1.12f;  // In ems.

  struct Line {
    std::u32string letters;
    float width = 0;  // In ems.
  };

  std::vector<Line> lines;
  float fontSize = 0;
};

// `text` is UTF-8. A side of `box` that is 0 sets no limit.
TextLayout LayOutText(const Font& font, std::string_view text, float fontSize, Vec2 box, bool wraps);

}  // namespace platform
