/*
 * Packs bitmaps into one texture and measures which part of each is visible. Add pads a bitmap,
 * reserves a place on the skyline, and uploads it at once or keeps it until ReleaseWrites. Space
 * comes back only through Clear, which resets the bookkeeping and leaves the old texels in place.
 * MakePatch works on the bitmap alone and touches neither the texture nor the skyline.
 */
#include "platform/render/Atlas.h"

#include <algorithm>
#include <atomic>
#include <span>

#include "platform/render/Polygon.h"

namespace platform {
namespace {

constexpr int ColumnWidth = 16;

// Repeats the outermost pixels once more, so that filtering at an edge never picks up a neighbour.
Bitmap WithGutter(const Bitmap& bitmap) {
  Bitmap padded(bitmap.size + 2);
  for (int y = 0; y < padded.size.y; ++y) {
    // The clamp makes the first and last padded rows repeat the bitmap's own, so the corners are
    // filled too.
    const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.size.y - 1));
    std::copy_n(row, bitmap.size.x, &padded.At(1, y));
    padded.At(0, y) = row[0];
    padded.At(padded.size.x - 1, y) = row[bitmap.size.x - 1];
  }
  return padded;
}

// An atlas made in place of another may write the same texels in the same order: it takes a version of its own.
std::uint64_t NextVersion() {
  // Shared by all atlases, and atomic so that two threads never draw the same number.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

Reach ReachOf(const Bitmap& bitmap) {
  constexpr float Diagonal = 0.70710678f;
  constexpr std::array<Vec2, 8> Directions{Vec2(1, 0),  Vec2(Diagonal),  Vec2(0, 1),  Vec2(-Diagonal, Diagonal),
                                           Vec2(-1, 0), Vec2(-Diagonal), Vec2(0, -1), Vec2(Diagonal, -Diagonal)};
  // A texel is read up to one texel away from its centre.
  const Vec2 texel = 2.0f / Vec2(bitmap.size);
  Reach reach;
  // Lower than any visible pixel can give, so a wholly transparent bitmap keeps -2 in all
  // directions.
  reach.fill(-2);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      const Vec2 center((static_cast<float>(x) + 0.5f) * texel.x - 1, 1 - (static_cast<float>(y) + 0.5f) * texel.y);
      for (std::size_t i = 0; i < Directions.size(); ++i) {
        const Vec2 direction = Directions[i];
        // The second term is how far a box of one texel to each side extends in this direction. In
        // a 4 by 4 bitmap the top left pixel has its centre at (-0.75, 0.75) and reaches 0.75 +
        // 0.5 = 1.25 towards -x, so a reach can exceed 1.
        const float far = glm::dot(center, direction) + glm::dot(glm::abs(direction), texel);
        reach[i] = std::max(reach[i], far);
      }
    }
  }
  return reach;
}

// A hole too small to be worth cutting out counts as none.
float HoleOf(const Bitmap& bitmap) {
  constexpr float SmallestHole = 0.3f;
  const Vec2 texel = 2.0f / Vec2(bitmap.size);
  float hole = 1;
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      const Vec2 center((static_cast<float>(x) + 0.5f) * texel.x - 1, 1 - (static_cast<float>(y) + 0.5f) * texel.y);
      // Half a texel's diagonal for the pixel's own corner and a whole one for filtering. A
      // visible pixel near the centre makes this negative, which ends as no hole.
      hole = std::min(hole, glm::length(center) - glm::length(texel) * 1.5f);
    }
  }
  return hole >= SmallestHole ? hole : 0;
}

Patch MakePatch(Rect bounds, Rect source, const Bitmap& bitmap) {
  Patch patch{bounds, source, ReachOf(bitmap)};
  patch.hole = HoleOf(bitmap);
  // The reach is measured in this square, not in the units of `bounds`.
  const Rect place{Vec2(-1), Vec2(1)};
  Polygon kept(place, source);
  kept.KeepWithin(place, patch.reach);
  float twiceArea = 0;
  const std::span<Polygon::Corner> corners = kept.Corners();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i].position;
    const Vec2 to = corners[(i + 1) % corners.size()].position;
    twiceArea += from.x * to.y - to.x * from.y;
  }
  // The whole square has an area of 4, so twice that is 8. If cutting leaves an area of 3, the
  // share is 1 - 6 / 8 = 0.25.
  patch.emptyShare = std::clamp(1 - std::abs(twiceArea) / 8, 0.0f, 1.0f);
  patch.isOpaque = std::ranges::all_of(bitmap.pixels, [](const Pixel& pixel) { return pixel.a == 255; });
  return patch;
}

Atlas::Atlas(int side) {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  // The driver's limit wins, so Side() may be less than was asked for.
  _side = std::min(side, largest);
  Allocate(_texture, GL_RGBA8, PixelSize(_side), GL_LINEAR);
  Clear();
}

std::optional<Rect> Atlas::Add(const Bitmap& bitmap) {
  Bitmap padded = WithGutter(bitmap);
  const std::optional<glm::ivec2> corner = Reserve(padded.size);
  if (!corner) {
    // Stays set until Clear, even if a smaller bitmap fits later.
    _overflowed = true;
    return std::nullopt;
  }
  Write write{*corner, std::move(padded)};
  if (_isHeld) {
    _held.push_back(std::move(write));
  } else {
    Upload(write);
  }
  // The added 1 skips the gutter. The bitmap's top row has the smallest v, so the result's min.y
  // is the larger one: a height of 14 at corner 0 in a side of 1024 runs from 15/1024 to 1/1024.
  const Vec2 first = Vec2(*corner + 1) / static_cast<float>(_side);
  const Vec2 last = Vec2(*corner + 1 + bitmap.size) / static_cast<float>(_side);
  return Rect{{first.x, last.y}, {last.x, first.y}};
}

void Atlas::Clear() {
  _version = NextVersion();
  _skyline.assign(_side / ColumnWidth, 0);
  _overflowed = false;
  _held.clear();  // Their places are given out again.
}

void Atlas::ReleaseWrites() {
  _isHeld = false;
  for (const Write& write : _held) Upload(write);
  _held.clear();
}

void Atlas::Read(glm::ivec2 low, PixelSize size, Bitmap& texels) const {
  texels.size = size;
  texels.pixels.resize(static_cast<std::size_t>(size.x) * size.y);
  const GlFramebuffer framebuffer;  // Deleted as it goes out of scope, which leaves none bound for reading.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
  glReadPixels(low.x, low.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.pixels.data());
}

void Atlas::Upload(const Write& write) const {
  // Taken at the write and not in Add, so a held bitmap changes the version only once its texels
  // arrive.
  _version = NextVersion();
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, write.corner.x, write.corner.y, write.padded.size.x, write.padded.size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, write.padded.pixels.data());
}

// In the lowest place that is wide enough.
std::optional<glm::ivec2> Atlas::Reserve(PixelSize size) {
  // Rounded up to whole columns: a width of 17 takes two.
  const int columns = (size.x + ColumnWidth - 1) / ColumnWidth;
  int bestColumn = 0;
  // Starting at the side means that a full stretch, or a bitmap wider than the atlas, leaves this
  // unchanged and fails the height test below.
  int bestTop = _side;
  for (int column = 0; column + columns <= std::ssize(_skyline); ++column) {
    const int top = std::ranges::max(std::span(_skyline).subspan(column, columns));
    // On a tie the leftmost place stays.
    if (top >= bestTop) continue;
    bestColumn = column;
    bestTop = top;
  }
  if (bestTop + size.y > _side) return std::nullopt;
  // All covered columns rise to the same height, so gaps beneath are lost until Clear. Over
  // columns filled to 40 and 60, a height of 20 starts at 60 and leaves both at 80.
  std::fill_n(_skyline.begin() + bestColumn, columns, bestTop + size.y);
  return glm::ivec2(bestColumn * ColumnWidth, bestTop);
}

}  // namespace platform
