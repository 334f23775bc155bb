/*
 * Keeps one bit for each square of a picture, packed in 64-bit words, with every row of squares
 * starting on a new word. Boxes are widened and clipped to a range of squares, which is then
 * marked or tested a word at a time. Rects reads the bits back as runs and joins equal runs of
 * adjacent rows into rectangles.
 */
#include "platform/render/ChangeMask.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {
namespace {

constexpr int WordBits = 64;

// The bits from `low` up to `high` of the word that holds bit `word * 64`.
std::uint64_t BitsOfWord(int word, int low, int high) {
  const int from = std::max(low - word * WordBits, 0);
  const int to = std::min(high - word * WordBits, WordBits);
  if (to <= from) return 0;
  // A shift by 64 is undefined, so a full word is a case of its own. For squares 60 up to 70, word
  // 0 gives bits 60 to 63 and word 1 gives bits 0 to 5.
  const std::uint64_t upTo = to == WordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
  return upTo & ~((std::uint64_t{1} << from) - 1);
}

}  // namespace

// Sizes round up: 100 pixels take 13 squares, the last only 4 pixels wide. Each member is computed
// from those declared before it, so their order in the class matters.
ChangeMask::ChangeMask(PixelSize size)
    : _size(size),
      _squares((size + Square - 1) / Square),
      _words((_squares.x + WordBits - 1) / WordBits),
      _marks(static_cast<std::size_t>(_words) * _squares.y) {}

ChangeMask ChangeMask::OfWhatIsNotEmpty(const Bitmap& picture) {
  ChangeMask mask(picture.size);
  for (int y = 0; y < picture.size.y; ++y) {
    // The bitmap's rows run from the top and the squares' from the bottom. At height 20, y 0 falls
    // in row 2 and y 19 in row 0.
    const int row = (picture.size.y - 1 - y) / Square;
    for (int x = 0; x < picture.size.x; ++x) {
      if (picture.At(x, y) == Pixel{}) continue;
      const int column = x / Square;
      mask._marks[static_cast<std::size_t>(row) * mask._words + column / WordBits] |= std::uint64_t{1}
                                                                                      << (column % WordBits);
    }
  }
  return mask;
}

ChangeMask& ChangeMask::operator&=(const ChangeMask& other) {
  for (std::size_t i = 0; i < _marks.size(); ++i) _marks[i] &= other._marks[i];
  return *this;
}

ChangeMask::Squares ChangeMask::Under(const Rect& box) const {
  const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(box.min - Margin)), glm::ivec2(0));
  const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(box.max + Margin)), _size);
  // An empty range has both ends at zero, so the loops over it do nothing.
  if (high.x <= low.x || high.y <= low.y) return {};
  // `high` is past the last pixel, hence the step back before dividing. A box from x 10 to 14
  // widens to 8 to 16 and gives column 1 alone.
  return {low / Square, (high - 1) / Square + 1};
}

void ChangeMask::Add(const Rect& box) {
  const Squares squares = Under(box);
  for (int row = squares.low.y; row < squares.high.y; ++row) {
    for (int word = squares.low.x / WordBits; word * WordBits < squares.high.x; ++word)
      _marks[static_cast<std::size_t>(row) * _words + word] |= BitsOfWord(word, squares.low.x, squares.high.x);
  }
}

bool ChangeMask::Touches(const Rect& box) const {
  const Squares squares = Under(box);
  for (int row = squares.low.y; row < squares.high.y; ++row) {
    for (int word = squares.low.x / WordBits; word * WordBits < squares.high.x; ++word) {
      if ((_marks[static_cast<std::size_t>(row) * _words + word] & BitsOfWord(word, squares.low.x, squares.high.x)) !=
          0) {
        return true;
      }
    }
  }
  return false;
}

int ChangeMask::NextOf(bool isMarked, int row, int column) const {
  while (column < _squares.x) {
    const int word = column / WordBits;
    const std::uint64_t marks = _marks[static_cast<std::size_t>(row) * _words + word];
    // The shift drops the columns before `column` and brings in zeros at the top, so zero means
    // that the rest of this word has none.
    const std::uint64_t sought = (isMarked ? marks : ~marks) >> (column % WordBits);
    // The unused bits of a row's last word read as unmarked, so a hit there is cut back to the
    // number of columns.
    if (sought != 0) return std::min(column + std::countr_zero(sought), _squares.x);
    column = (word + 1) * WordBits;
  }
  return _squares.x;
}

std::vector<Rect> ChangeMask::Rects() const {
  struct Run {
    int start;
    int end;
    // An index and not a pointer, since `rects` moves its elements as it grows.
    std::size_t rect;
  };
  std::vector<Rect> rects;
  std::vector<Run> above;
  std::vector<Run> runs;
  // The last squares may stick out of the picture: at width 100, column 13 gives 104 and is cut to
  // 100.
  const auto toPixels = [&](glm::ivec2 square) { return Vec2(glm::min(square * Square, _size)); };
  for (int row = 0; row < _squares.y; ++row) {
    runs.clear();
    for (int column = NextOf(true, row, 0); column < _squares.x; column = NextOf(true, row, column)) {
      const int start = column;
      column = NextOf(false, row, column);
      const auto same =
          std::ranges::find_if(above, [&](const Run& run) { return run.start == start && run.end == column; });
      if (same != above.end()) {
        rects[same->rect].max.y = toPixels({0, row + 1}).y;
        runs.push_back(*same);
      } else {
        rects.push_back({toPixels({start, row}), toPixels({column, row + 1})});
        runs.push_back({start, column, rects.size() - 1});
      }
    }
    // A run that found no match here is gone from `above`, so a rectangle never grows across a
    // gap.
    std::swap(above, runs);
  }
  return rects;
}

}  // namespace platform
