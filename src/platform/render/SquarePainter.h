// Draws the squares of a quiet picture on this thread, as the driver would. On a waiting board only the embers and the
// torches' flames move, between two kept pictures, and a software driver wakes every one of its filling threads for
// even the smallest picture: that costs more than drawing those few thousand pixels here.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Atlas.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

namespace platform {

// Copies of the two kept pictures with their rows from the bottom, as the driver keeps them.
struct KeptPictures {
  // What the picture over holds in a square of pixels.
  enum class Over : std::uint8_t { Empty, Mixed, Opaque };
  static constexpr int Square = 8;  // Its side, in pixels.

  Bitmap under;
  std::vector<float> depths;  // Of the models, in front of the canvas too.
  Bitmap over;                // Premultiplied.
  std::vector<Over> squares;  // Row by row from the bottom.

  // Once `over` is read.
  void SortSquares();
  // Calls `visit(kind, from, to)` for each run of the row's pixels from `from` to before `to` within one square.
  template <class Visit>
  void ForEachSquare(int y, int from, int to, Visit&& visit) const {
    const Over* row = &squares[static_cast<std::size_t>(y / Square) * Across()];
    for (int x = from; x < to;) {
      const int stop = std::min(to, (x / Square + 1) * Square);
      visit(row[x / Square], x, stop);
      x = stop;
    }
  }

 private:
  std::size_t Across() const { return static_cast<std::size_t>((over.size.x + Square - 1) / Square); }
};

class SquarePainter {
 public:
  // Into each of `pictures`, of its part's size and with its rows from the bottom: what is under, the triangles
  // `between` over it, the picture over, and the triangles `inFront` over all, each triangle where it passes the depth
  // test, blended "over" in its order as flat things are. Gives false, having drawn nothing, where the driver would
  // draw a triangle otherwise, one cut by the near or far plane, or where the triangles cover so much of the picture
  // that the driver's threads would draw them sooner. The parts are of whole pixels within the picture, and the atlas
  // is not being written.
  // With `isOverKept` false, the picture over is left out, and `between` must hold all that lies over what is under.
  bool Paint(std::span<const Rect> parts, std::span<const FlatVertex> between, std::span<const FlatVertex> inFront,
             const KeptPictures& kept, const Atlas& atlas, std::vector<Bitmap>& pictures, bool isOverKept = true);

 private:
  struct Texels {
    glm::ivec2 low;
    Bitmap texels;
  };

  // Of what is read, the one that holds the texels from `low` to `high`, read from the atlas where none does yet.
  std::size_t TexelsAround(const Atlas& atlas, glm::ivec2 low, glm::ivec2 high);

  std::vector<Texels> _read;
  std::uint64_t _atlasVersion = 0;
};

}  // namespace platform
