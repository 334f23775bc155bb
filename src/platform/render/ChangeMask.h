// What of a picture is drawn again, marked in squares of a few pixels on a side. Where only small things move far
// apart, such as the embers over the field, one rectangle around them would hold mostly what has not changed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Bitmap.h"

namespace platform {

class ChangeMask {
 public:
  // In pixels, the side of a square.
  static constexpr int Square = 8;
  // In pixels, how far past a rectangle's edges its squares reach, for the filtering of its outermost pixels.
  static constexpr float Margin = 2;

  explicit ChangeMask(PixelSize size);
  // Of the squares of a picture, with its rows from the top, those that hold a pixel that is not empty.
  static ChangeMask OfWhatIsNotEmpty(const Bitmap& picture);

  // Each of a rectangle in the picture's pixels, with the margin; what lies beyond the picture does not count. The
  // first marks its squares, the second tells whether any of them is marked.
  void Add(const Rect& box);
  bool Touches(const Rect& box) const;
  // Rectangles of whole pixels within the picture, none over another, that hold just the marked squares: each run of
  // them along a row of squares, grown down the rows below for as long as they have the same run.
  std::vector<Rect> Rects() const;
  // The squares that both mark. Both are of the same size.
  ChangeMask& operator&=(const ChangeMask& other);

 private:
  struct Squares {
    glm::ivec2 low;
    glm::ivec2 high;  // Past the last.
  };

  Squares Under(const Rect& box) const;
  // The first column from `column` on in the row whose square is, or is not, marked; the number of columns if none.
  int NextOf(bool isMarked, int row, int column) const;

  PixelSize _size;
  glm::ivec2 _squares;
  int _words;  // For each row of squares.
  std::vector<std::uint64_t> _marks;
};

}  // namespace platform
