// The one texture that holds every sprite and glyph in use, so that they can all share a draw call.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Gl.h"

namespace platform {

// How far a picture's visible pixels reach from its centre in eight directions, a turn of 45 degrees apart from +x,
// where its sides are at -1 and 1. Beyond that, a fragment would only blend in nothing.
using Reach = std::array<float, 8>;

// A picture in the atlas, and where it goes in the units of its sprite or glyph.
struct Patch {
  Rect bounds;
  Rect source;  // Texture coordinates of the corners `bounds.min` and `bounds.max`.
  Reach reach{1, 1, 1, 1, 1, 1, 1, 1};
  float emptyShare = 0;   // Of its rectangle, that lies beyond its reach.
  bool isOpaque = false;  // Every pixel, to its edges.
  // Within this distance of its centre all is transparent, as in a ring. In the units of `reach`.
  float hole = 0;

  Vec2 SourceAt(Vec2 point) const { return source.min + (point - bounds.min) / bounds.Size() * source.Size(); }
};

// Of the pixels that are not wholly transparent, with room for the filtering of the texture.
Reach ReachOf(const Bitmap& bitmap);
Patch MakePatch(Rect bounds, Rect source, const Bitmap& bitmap);

// Whether a patch that covers that many pixels is better drawn with its empty corners cut away. That takes up to four
// more triangles, which a software driver sets up on one thread, while it fills pixels on all of them.
inline bool IsWorthTrimming(const Patch& patch, float pixels) {
  constexpr float LeastSaving = 1000;  // Pixels.
  return pixels * patch.emptyShare >= LeastSaving;
}

class Atlas {
 public:
  // `side` is in pixels.
  explicit Atlas(int side);

  int Side() const { return _side; }
  void Bind() const { glBindTexture(GL_TEXTURE_2D, _texture.Name()); }

  // The texture coordinates of the bitmap's bottom left and top right. None when there is no room.
  std::optional<Rect> Add(const Bitmap& bitmap);
  // Whether something has found no room.
  bool HasOverflowed() const { return _overflowed; }
  void Clear();
  // Changes whenever what the texture holds may have changed, and no two atlases ever have the same.
  std::uint64_t Version() const { return _version; }
  // The texels from `low`, `size.x` of them in a row, into `texels`, with its rows in the texture's order: the row that
  // holds texture coordinate v is v times the side, as in what Add places. Blocks for the driver.
  void Read(glm::ivec2 low, PixelSize size, Bitmap& texels) const;

  // While held, what is added is given its place at once and written into the texture only on release. Writing has a
  // software driver look through all that every context of the share group has been given to draw, which is safe only
  // while no other context's thread gives it anything.
  void HoldWrites() { _isHeld = true; }
  void ReleaseWrites();

 private:
  struct Write {
    glm::ivec2 corner;
    Bitmap padded;
  };

  std::optional<glm::ivec2> Reserve(PixelSize size);
  void Upload(const Write& write) const;

  int _side;
  GlTexture _texture;
  std::vector<int> _skyline;  // How far each narrow column of the texture is filled, in pixels.
  bool _overflowed = false;
  bool _isHeld = false;
  std::vector<Write> _held;
  mutable std::uint64_t _version = 0;
};

}  // namespace platform
