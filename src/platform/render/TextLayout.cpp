/*
 * Turns UTF-8 into code points, breaks them into lines at spaces and newlines, and finds a font
 * size at which those lines fit the box. Widths are in ems, so a smaller size leaves more room on
 * a line, and wrapping text is broken afresh for each size tried.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

constexpr float Unlimited = 1e9f;
constexpr float ShrinkStep = 0.95f;
constexpr int MostShrinkSteps = 40;

std::u32string Decode(std::string_view text) {
  std::u32string letters;
  for (const unsigned char byte : text) {
    // The leading ones tell a lead byte from a following one, which adds six bits: C3 gives 3,
    // then A9 makes it 3 << 6 | 0x29 = E9.
    const int leadingOnes = std::countl_one(byte);
    if (leadingOnes == 1 && !letters.empty()) {
      letters.back() = letters.back() << 6U | (byte & 0x3FU);
    } else {
      letters.push_back(byte & (0x7FU >> leadingOnes));
    }
  }
  return letters;
}

// A word that is wider than `width` gets a line of its own.
std::vector<TextLayout::Line> BreakLines(const Font& font, std::u32string_view letters, float width) {
  std::vector<TextLayout::Line> lines;
  // `start` may equal the size, so an empty text or a final newline still gives an empty line.
  // LargestFittingSize needs at least one.
  for (std::size_t start = 0; start <= letters.size();) {
    const std::size_t end = std::min(letters.find_first_of(U" \n", start), letters.size());
    const std::u32string_view word = letters.substr(start, end - start);
    float wordWidth = 0;
    for (const char32_t letter : word) wordWidth += font.Advance(letter);
    const bool followsSpace = start > 0 && letters[start - 1] == U' ';
    const float joinedWidth = followsSpace ? lines.back().width + font.Advance(U' ') + wordWidth : 0;
    if (followsSpace && joinedWidth <= width) {
      lines.back().letters.append(1, U' ').append(word);
      lines.back().width = joinedWidth;
    } else {
      lines.push_back({std::u32string(word), wordWidth});
    }
    start = end + 1;
  }
  return lines;
}

float LargestFittingSize(const std::vector<TextLayout::Line>& lines, Vec2 box) {
  const float width = std::ranges::max_element(lines, {}, &TextLayout::Line::width)->width + Font::OutlineWidth;
  // Three lines are 1 + 2 * 1.12 = 3.24 ems high, so a box 81 high allows a size of 25.
  const float height = 1 + TextLayout::LineHeight * static_cast<float>(lines.size() - 1);
  return std::min(box.x / width, box.y / height);
}

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view text, float fontSize, Vec2 box, bool wraps) {
  const std::u32string letters = Decode(text);
  const Vec2 room(box.x > 0 ? box.x : Unlimited, box.y > 0 ? box.y : Unlimited);
  for (int step = 0;; ++step, fontSize *= ShrinkStep) {
    auto lines = BreakLines(font, letters, wraps ? room.x / fontSize - Font::OutlineWidth : Unlimited);
    const float fitting = LargestFittingSize(lines, room);
    // A near fit ends the search: at size 20, lines that fit at 19.4 are kept, as 19.4 is above
    // 19, and 19.4 is returned. After the last step, at about 13% of the first size, `fitting`
    // still caps the result.
    if (!wraps || fitting >= fontSize * ShrinkStep || step == MostShrinkSteps) {
      return {std::move(lines), std::min(fontSize, fitting)};
    }
  }
}

}  // namespace platform
