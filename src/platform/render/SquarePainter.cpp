#include "platform/render/SquarePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/render/Gl.h"

namespace platform {
namespace {

// Corners are placed on a grid of 1/256 of a pixel, as the driver places them, and a pixel is covered where its centre
// lies within the triangle, or on an edge at its left or bottom, so that two triangles that share an edge never both
// cover a pixel on it.
constexpr int SubpixelBits = 8;
constexpr std::int64_t Subpixels = std::int64_t{1} << SubpixelBits;
// In pixels, how far from the picture a corner may lie to be placed on that grid without overflow.
constexpr float FarthestCorner = 1 << 20;
// Texels are read from the atlas in blocks of this many on a side, so that neighbouring sprites share a read.
constexpr int TexelBlock = 32;
// The largest share of the picture that the triangles may cover, within the parts, for them to be painted here.
// Over more, the driver's filling threads are worth waking.
constexpr float MostCovered = 0.3f;
// The most texels kept at once; more are read again.
constexpr std::size_t MostTexels = std::size_t{1} << 20;

// Four lanes that the compiler keeps in one register.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));
// Two pixels' channels, widened so that a byte times 256 fits in each.
using Short8 = std::uint16_t __attribute__((vector_size(16)));
using Byte8 = std::uint8_t __attribute__((vector_size(8)));

// What is interpolated across a triangle: the depth and the reciprocal of w, with the texture coordinates divided by
// w, and the colour divided by w, so that they are interpolated with perspective as the driver does.
struct Values {
  Float4 place;  // Depth, 1 / w, u / w, v / w.
  Float4 colour;
};
constexpr int InverseWLane = 1;

struct Triangle {
  // Of the edge opposite each corner, e(x, y) = step * x + start + rise * y at the centre of pixel (x, y): twice the
  // area that it makes with that centre, in subpixels squared. A centre is covered where each is at least `least`.
  std::array<std::int64_t, 3> step;
  std::array<std::int64_t, 3> rise;
  std::array<std::int64_t, 3> start;
  std::array<std::int64_t, 3> least;
  // The values at the centre of pixel (0, 0), and what they gain a pixel to the right and a pixel up.
  Values at;
  Values right;
  Values up;
  glm::ivec2 low;   // Of the pixels that it may cover.
  glm::ivec2 high;  // Past the last.
  glm::ivec2 texelLow;
  glm::ivec2 texelHigh;  // The last.
  // Where w and the colour are the same at every corner, as for a sprite that faces the camera, the texture is laid on
  // without perspective: at each pixel's centre, the texel from which it is filtered, plus one, and the colour in
  // 256ths.
  bool isFlat = false;
  Vec2 texelAt;
  Vec2 texelRight;
  Vec2 texelUp;
  Short8 tint;  // Twice over.
  // What is read of the atlas around the texels that it samples, and where that begins.
  const Bitmap* texels = nullptr;
  glm::ivec2 texelsLow{};
  float pixels = 0;  // That it covers, about.

  // The columns of the row that it covers, from `from` to before `to`.
  void Span(int y, int& from, int& to) const {
    for (int i = 0; i < 3 && from < to; ++i) {
      const std::int64_t rest = least[i] - start[i] - rise[i] * y;  // What step * x must reach.
      if (step[i] == 0) {
        if (rest > 0) to = from;
        continue;
      }
      // Near enough in floating point, then made exact.
      auto x = static_cast<std::int64_t>(std::floor(static_cast<double>(rest) / static_cast<double>(step[i])));
      if (step[i] > 0) {
        while (step[i] * x < rest) ++x;
        while (step[i] * (x - 1) >= rest) --x;
        from = static_cast<int>(std::clamp<std::int64_t>(x, from, to));
      } else {
        while (step[i] * x < rest) --x;
        while (step[i] * (x + 1) >= rest) ++x;
        to = static_cast<int>(std::clamp<std::int64_t>(x + 1, from, to));
      }
    }
  }
};

// None where the driver would cut it by the near or far plane, or it reaches behind the camera. One that covers no
// pixel has `low` at `high`.
std::optional<Triangle> SetUp(std::span<const FlatVertex, 3> vertices, Vec2 pixels, int atlasSide, int widening) {
  // Where the driver puts a corner, step by step as it does: drawn in by the viewport's widening, divided by w, and
  // placed in the wide viewport, with the pixels' centres then at whole numbers.
  const float inward = 1.0f / static_cast<float>(widening);
  const Vec2 scale = Vec2(pixels * static_cast<float>(widening)) * 0.5f;
  const Vec2 offset = scale - pixels * static_cast<float>((widening - 1) / 2);
  std::array<glm::i64vec2, 3> at{};
  std::array<std::array<float, 8>, 3> values{};
  for (int i = 0; i < 3; ++i) {
    const FlatVertex& vertex = vertices[i];
    const Vec4 position = vertex.position;
    if (!(position.w > 0) || position.z < -position.w || position.z > position.w) return std::nullopt;
    const float w = 1.0f / position.w;
    const Vec2 place = Vec2(position) * inward * w * scale + offset;
    if (!(glm::all(glm::lessThan(glm::abs(place), Vec2(FarthestCorner))))) return std::nullopt;
    const Vec2 snapped = (place - 0.5f) * static_cast<float>(Subpixels);
    at[i] = glm::i64vec2(std::lrint(snapped.x), std::lrint(snapped.y)) + Subpixels / 2;
    const float inverseW = 1 / position.w;
    values[i] = {position.z * inverseW * 0.5f + 0.5f, inverseW,
                 vertex.source.x * inverseW,          vertex.source.y * inverseW,
                 vertex.color.r * inverseW,           vertex.color.g * inverseW,
                 vertex.color.b * inverseW,           vertex.color.a * inverseW};
  }
  Triangle triangle{};
  std::int64_t area = (at[1].x - at[0].x) * (at[2].y - at[0].y) - (at[1].y - at[0].y) * (at[2].x - at[0].x);
  if (area == 0) return triangle;
  if (area < 0) {
    std::swap(at[1], at[2]);
    std::swap(values[1], values[2]);
    area = -area;
  }
  triangle.pixels = static_cast<float>(area) / (2 * Subpixels * Subpixels);
  glm::i64vec2 low = at[0];
  glm::i64vec2 high = at[0];
  for (int i = 0; i < 3; ++i) {
    low = glm::min(low, at[i]);
    high = glm::max(high, at[i]);
    const glm::i64vec2 from = at[(i + 1) % 3];
    const glm::i64vec2 to = at[(i + 2) % 3];
    // e = (to.x - from.x) * (centre.y - from.y) - (to.y - from.y) * (centre.x - from.x), with centre = pixel * 256 +
    // 128.
    triangle.step[i] = -(to.y - from.y) * Subpixels;
    triangle.rise[i] = (to.x - from.x) * Subpixels;
    triangle.start[i] = (to.x - from.x) * (Subpixels / 2 - from.y) - (to.y - from.y) * (Subpixels / 2 - from.x);
    // The driver keeps a picture's rows from the bottom and takes the first of them for its top, so that a centre on
    // an edge at the left or the bottom is covered. Counter-clockwise with y up, an edge on the left runs down and one
    // at the bottom runs to the right.
    const bool isLeftOrBottom = to.y < from.y || (to.y == from.y && to.x > from.x);
    triangle.least[i] = isLeftOrBottom ? 0 : 1;
  }
  // Each value is the corners' weighted by the edges' shares of the area.
  const double twiceArea = static_cast<double>(area);
  for (int v = 0; v < 8; ++v) {
    double at0 = 0;
    double right = 0;
    double up = 0;
    for (int i = 0; i < 3; ++i) {
      const double value = values[i][v] / twiceArea;
      at0 += value * static_cast<double>(triangle.start[i]);
      right += value * static_cast<double>(triangle.step[i]);
      up += value * static_cast<double>(triangle.rise[i]);
    }
    Float4& lanesAt = v < 4 ? triangle.at.place : triangle.at.colour;
    Float4& lanesRight = v < 4 ? triangle.right.place : triangle.right.colour;
    Float4& lanesUp = v < 4 ? triangle.up.place : triangle.up.colour;
    lanesAt[v % 4] = static_cast<float>(at0);
    lanesRight[v % 4] = static_cast<float>(right);
    lanesUp[v % 4] = static_cast<float>(up);
  }
  const Vec4 colour = vertices[0].color;
  triangle.isFlat = vertices[0].position.w == vertices[1].position.w &&
                    vertices[1].position.w == vertices[2].position.w && vertices[1].color == colour &&
                    vertices[2].color == colour && glm::all(glm::greaterThanEqual(colour, Vec4(0))) &&
                    glm::all(glm::lessThanEqual(colour, Vec4(1)));
  if (triangle.isFlat) {
    // The texture coordinates are those divided by w, which is the same everywhere.
    const float scale = static_cast<float>(atlasSide) / values[0][InverseWLane];
    triangle.texelAt = Vec2(triangle.at.place[2], triangle.at.place[3]) * scale + 0.5f;
    triangle.texelRight = Vec2(triangle.right.place[2], triangle.right.place[3]) * scale;
    triangle.texelUp = Vec2(triangle.up.place[2], triangle.up.place[3]) * scale;
    const Int4 tint = __builtin_convertvector((Float4{colour.r, colour.g, colour.b, colour.a} * 256 + 0.5f), Int4);
    triangle.tint = __builtin_convertvector(__builtin_shufflevector(tint, tint, 0, 1, 2, 3, 0, 1, 2, 3), Short8);
  }
  // A pixel is covered where its centre, at half a pixel, lies within.
  const auto firstCentre = [](std::int64_t subpixel) {
    return static_cast<int>((subpixel - Subpixels / 2 + Subpixels - 1) >> SubpixelBits);
  };
  triangle.low = glm::max(glm::ivec2(firstCentre(low.x), firstCentre(low.y)), glm::ivec2(0));
  triangle.high = glm::min(glm::ivec2(firstCentre(high.x + 1), firstCentre(high.y + 1)), glm::ivec2(pixels));
  Vec2 sourceLow = vertices[0].source;
  Vec2 sourceHigh = vertices[0].source;
  for (const FlatVertex& vertex : vertices) {
    sourceLow = glm::min(sourceLow, vertex.source);
    sourceHigh = glm::max(sourceHigh, vertex.source);
  }
  const float side = static_cast<float>(atlasSide);
  triangle.texelLow = glm::clamp(glm::ivec2(glm::floor(sourceLow * side - 0.5f)), 0, atlasSide - 1);
  triangle.texelHigh = glm::clamp(glm::ivec2(glm::floor(sourceHigh * side - 0.5f)) + 1, 0, atlasSide - 1);
  return triangle;
}

Float4 Lanes(Pixel pixel) { return __builtin_convertvector((Int4{pixel.r, pixel.g, pixel.b, pixel.a}), Float4); }

// Two pixels side by side.
std::uint64_t Pair(const Pixel* pixels) {
  std::uint64_t pair = 0;
  std::memcpy(&pair, pixels, sizeof pair);
  return pair;
}

// A channel to a lane.
Short8 Widened(std::uint64_t pair) {
  Byte8 bytes;
  std::memcpy(&bytes, &pair, sizeof bytes);
  return __builtin_convertvector(bytes, Short8);
}

// Premultiplied colour, a byte in each of the first four lanes, laid over another as the driver blends bytes: each
// channel gains the other's times what the colour lets through, over 255, rounded. No lane passes 16 bits.
[[gnu::always_inline]] inline void LayOver(Short8 colour, Pixel& onto) {
  const Short8 through = 255 - __builtin_shufflevector(colour, colour, 3, 3, 3, 3, 3, 3, 3, 3);
  Byte8 under{};
  std::memcpy(&under, &onto, sizeof onto);
  const Short8 product = __builtin_convertvector(under, Short8) * through + 128;
  Short8 sum = colour + ((product + (product >> 8)) >> 8);
  sum = sum > 255 ? 255 : sum;
  const Byte8 bytes = __builtin_convertvector(sum, Byte8);
  onto = {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void LayOver(Pixel colour, Pixel& onto) {
  Byte8 bytes{};
  std::memcpy(&bytes, &colour, sizeof colour);
  LayOver(__builtin_convertvector(bytes, Short8), onto);
}

void LayOver(Int4 colour, Pixel& onto) {
  LayOver(__builtin_convertvector(__builtin_shufflevector(colour, colour, 0, 1, 2, 3, 0, 1, 2, 3), Short8), onto);
}

// Each lane `share` 256ths of the way from `from` to `to`, rounded.
Short8 Between(Short8 from, Short8 to, std::uint16_t share) {
  return (from * static_cast<std::uint16_t>(256 - share) + to * share + 128) >> 8;
}

// A flat sprite's pixel: the texels of two rows, each two wide, filtered by `share` in 256ths, tinted in 256ths and
// laid "over" `onto`, in the driver's own rounding at each step. No lane passes 16 bits: a byte times 256 at most.
[[gnu::always_inline]] inline void PaintFilteredOver(Short8 low, Short8 high, glm::ivec2 share, Short8 tint,
                                                     Pixel& onto) {
  const Short8 left = __builtin_shufflevector(low, high, 0, 1, 2, 3, 8, 9, 10, 11);
  const Short8 right = __builtin_shufflevector(low, high, 4, 5, 6, 7, 12, 13, 14, 15);
  const Short8 rows = Between(left, right, static_cast<std::uint16_t>(share.x));
  const Short8 top = __builtin_shufflevector(rows, rows, 4, 5, 6, 7, 4, 5, 6, 7);
  const Short8 colour = (Between(rows, top, static_cast<std::uint16_t>(share.y)) * tint + 128) >> 8;
  LayOver(colour, onto);
}

// The four texels from `corner` up and to the right, of those read, which stop at the edges of what was read.
struct Neighbours {
  Pixel lowLeft;
  Pixel lowRight;
  Pixel highLeft;
  Pixel highRight;

  bool AreEmpty() const {
    return lowLeft == Pixel{} && lowRight == Pixel{} && highLeft == Pixel{} && highRight == Pixel{};
  }
};

Neighbours NeighboursOf(const Bitmap& texels, glm::ivec2 corner) {
  const glm::ivec2 last = texels.size - 1;
  const glm::ivec2 a = glm::clamp(corner, glm::ivec2(0), last);
  const glm::ivec2 b = glm::clamp(corner + 1, glm::ivec2(0), last);
  return {texels.At(a.x, a.y), texels.At(b.x, a.y), texels.At(a.x, b.y), texels.At(b.x, b.y)};
}

// From 0 to 1, to bytes, rounded.
Int4 Bytes(Float4 value) {
  value = value < 0 ? 0 : value;
  value = value > 1 ? 1 : value;
  return __builtin_convertvector(value * 255 + 0.5f, Int4);
}

// Paints the triangles over what `picture` holds of the part from `low` to `high`, where they pass the depth test, with
// the texels of an atlas `side` texels wide.
// Under the picture over, they are left out where it lets nothing through.
template <bool IsUnderTheOver>
void PaintTriangles(std::span<const Triangle> triangles, const KeptPictures& kept, int side, glm::ivec2 low,
                    glm::ivec2 high, Bitmap& picture) {
  const glm::ivec2 size = kept.under.size;
  for (const Triangle& triangle : triangles) {
    const glm::ivec2 from = glm::max(triangle.low, low);
    const glm::ivec2 to = glm::min(triangle.high, high);
    if (from.x >= to.x || from.y >= to.y) continue;
    const Bitmap& texelsRead = *triangle.texels;
    const glm::ivec2 texelsLow = triangle.texelsLow;
    for (int y = from.y; y < to.y; ++y) {
      int first = from.x;
      int end = to.x;
      triangle.Span(y, first, end);
      if (first >= end) continue;
      const Float4 rowPlace = triangle.at.place + triangle.up.place * static_cast<float>(y);
      const Float4 rowColour = triangle.at.colour + triangle.up.colour * static_cast<float>(y);
      const Vec2 rowTexel = triangle.texelAt + triangle.texelUp * static_cast<float>(y);
      const float* depths = &kept.depths[static_cast<std::size_t>(y) * size.x];
      const Pixel* over = &kept.over.At(0, y);
      Pixel* drawn = &picture.At(0, y - low.y);
      // In 256ths of a texel, which is as finely as the driver filters: the texel from which it is filtered, plus
      // one, times 256, and its share of the next.
      const auto fixedAt = [&](int x) {
        return glm::ivec2(glm::max(rowTexel + triangle.texelRight * static_cast<float>(x), Vec2(0)) * 256.0f + 0.5f);
      };
      // Where every sample of the row lies within what was read, as it does but for rounding, none is clamped.
      const glm::ivec2 lastCorner = texelsRead.size - 2;
      const glm::ivec2 firstCorner = (fixedAt(first) >> 8) - 1 - texelsLow;
      const glm::ivec2 endCorner = (fixedAt(end - 1) >> 8) - 1 - texelsLow;
      const bool isWithin = glm::all(glm::greaterThanEqual(glm::min(firstCorner, endCorner), glm::ivec2(0))) &&
                            glm::all(glm::lessThanEqual(glm::max(firstCorner, endCorner), lastCorner));
      const auto paintFlat = [&](int x) {
        const glm::ivec2 fixed = fixedAt(x);
        const glm::ivec2 corner = (fixed >> 8) - 1 - texelsLow;
        std::uint64_t lowPair = 0;
        std::uint64_t highPair = 0;
        if (isWithin) {
          const Pixel* texel = &texelsRead.At(corner.x, corner.y);
          lowPair = Pair(texel);
          highPair = Pair(texel + texelsRead.size.x);
        } else {
          const Neighbours near = NeighboursOf(texelsRead, corner);
          const std::array<Pixel, 2> lows{near.lowLeft, near.lowRight};
          const std::array<Pixel, 2> highs{near.highLeft, near.highRight};
          lowPair = Pair(lows.data());
          highPair = Pair(highs.data());
        }
        if ((lowPair | highPair) == 0) return;
        PaintFilteredOver(Widened(lowPair), Widened(highPair), fixed & 255, triangle.tint, drawn[x - low.x]);
      };
      const auto paintInPerspective = [&](int x) {
        const Float4 place = rowPlace + triangle.right.place * static_cast<float>(x);
        const float w = 1 / place[1];
        // Linear between the four nearest texels, which stop at the atlas's edges.
        const Vec2 texel = Vec2(place[2], place[3]) * (w * static_cast<float>(side)) - 0.5f;
        const glm::ivec2 corner(static_cast<int>(std::floor(texel.x)), static_cast<int>(std::floor(texel.y)));
        const Vec2 share = texel - Vec2(corner);
        const Neighbours near = NeighboursOf(texelsRead, corner - texelsLow);
        if (near.AreEmpty()) return;
        const Float4 bottom = Lanes(near.lowLeft) + (Lanes(near.lowRight) - Lanes(near.lowLeft)) * share.x;
        const Float4 top = Lanes(near.highLeft) + (Lanes(near.highRight) - Lanes(near.highLeft)) * share.x;
        const Float4 colour = rowColour + triangle.right.colour * static_cast<float>(x);
        LayOver(Bytes((bottom + (top - bottom) * share.y) * (colour * (w / 255))), drawn[x - low.x]);
      };
      const auto paint = [&](int x) {
        if (!(rowPlace[0] + triangle.right.place[0] * static_cast<float>(x) < depths[x])) return;
        if (triangle.isFlat) {
          paintFlat(x);
        } else {
          paintInPerspective(x);
        }
      };
      if constexpr (IsUnderTheOver) {
        kept.ForEachSquare(y, first, end, [&](KeptPictures::Over kind, int start, int stop) {
          // What lies under a kept pixel that lets nothing through is never seen.
          if (kind == KeptPictures::Over::Opaque) return;
          const bool mayHide = kind == KeptPictures::Over::Mixed;
          for (int x = start; x < stop; ++x) {
            if (!(mayHide && over[x].a == 255)) paint(x);
          }
        });
      } else {
        for (int x = first; x < end; ++x) paint(x);
      }
    }
  }
}

}  // namespace

void KeptPictures::SortSquares() {
  const glm::ivec2 count = (over.size + Square - 1) / Square;
  squares.assign(static_cast<std::size_t>(count.x) * count.y, Over::Empty);
  std::vector<int> opaque(squares.size());
  std::vector<int> empty(squares.size());
  for (int y = 0; y < over.size.y; ++y) {
    for (int x = 0; x < over.size.x; ++x) {
      const std::size_t square = static_cast<std::size_t>(y / Square) * count.x + x / Square;
      const Pixel pixel = over.At(x, y);
      opaque[square] += pixel.a == 255 ? 1 : 0;
      empty[square] += pixel == Pixel{} ? 1 : 0;
    }
  }
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const glm::ivec2 low = glm::ivec2(column, row) * Square;
      const glm::ivec2 pixels = glm::min(low + Square, over.size) - low;
      const std::size_t square = static_cast<std::size_t>(row) * count.x + column;
      const int all = pixels.x * pixels.y;
      squares[square] = opaque[square] == all ? Over::Opaque : empty[square] == all ? Over::Empty : Over::Mixed;
    }
  }
}

std::size_t SquarePainter::TexelsAround(const Atlas& atlas, glm::ivec2 low, glm::ivec2 high) {
  for (std::size_t i = 0; i < _read.size(); ++i) {
    const glm::ivec2 end = _read[i].low + _read[i].texels.size;
    if (glm::all(glm::greaterThanEqual(low, _read[i].low)) && glm::all(glm::lessThan(high, end))) return i;
  }
  Texels& read = _read.emplace_back();
  read.low = low / TexelBlock * TexelBlock;
  const glm::ivec2 end = glm::min((high / TexelBlock + 1) * TexelBlock, glm::ivec2(atlas.Side()));
  atlas.Read(read.low, end - read.low, read.texels);
  return _read.size() - 1;
}

bool SquarePainter::Paint(std::span<const Rect> parts, std::span<const FlatVertex> between,
                          std::span<const FlatVertex> inFront, const KeptPictures& kept, const Atlas& atlas,
                          std::vector<Bitmap>& pictures, bool isOverKept) {
  const PixelSize size = kept.under.size;
  const int side = atlas.Side();
  std::array<std::vector<Triangle>, 2> layers;
  float covered = 0;  // Of the parts, by the triangles, or by their boxes where those are smaller.
  for (std::size_t layer = 0; layer < layers.size(); ++layer) {
    const std::span<const FlatVertex> triangles = layer == 0 ? between : inFront;
    layers[layer].reserve(triangles.size() / 3);
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3) {
      const std::optional<Triangle> triangle =
          SetUp(triangles.subspan(i).first<3>(), Vec2(size), side, ViewportWidening(size));
      if (!triangle) return false;
      bool isOnAPart = false;
      for (const Rect& part : parts) {
        const glm::ivec2 shared =
            glm::min(glm::ivec2(part.max), triangle->high) - glm::max(glm::ivec2(part.min), triangle->low);
        if (shared.x <= 0 || shared.y <= 0) continue;
        isOnAPart = true;
        covered += std::min(static_cast<float>(shared.x) * static_cast<float>(shared.y), triangle->pixels);
      }
      if (isOnAPart) layers[layer].push_back(*triangle);
    }
  }
  if (covered > MostCovered * static_cast<float>(size.x) * static_cast<float>(size.y)) return false;
  std::size_t read = 0;
  for (const Texels& texels : _read) read += texels.texels.pixels.size();
  if (_atlasVersion != atlas.Version() || read > MostTexels) {
    _read.clear();
    _atlasVersion = atlas.Version();
  }
  // With a texel more on each side, for a sample that rounding puts a little beyond the corners' own.
  std::array<std::vector<std::size_t>, 2> texelsOf;
  for (std::size_t layer = 0; layer < layers.size(); ++layer) {
    for (const Triangle& triangle : layers[layer]) {
      texelsOf[layer].push_back(
          TexelsAround(atlas, glm::max(triangle.texelLow - 1, 0), glm::min(triangle.texelHigh + 1, side - 1)));
    }
  }
  // Once all is read, where it stays.
  for (std::size_t layer = 0; layer < layers.size(); ++layer) {
    for (std::size_t t = 0; t < layers[layer].size(); ++t) {
      const Texels& texels = _read[texelsOf[layer][t]];
      layers[layer][t].texels = &texels.texels;
      layers[layer][t].texelsLow = texels.low;
    }
  }

  pictures.resize(parts.size());
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const glm::ivec2 low(parts[p].min);
    const glm::ivec2 high(parts[p].max);
    Bitmap& picture = pictures[p];
    picture.size = high - low;
    picture.pixels.resize(static_cast<std::size_t>(picture.size.x) * picture.size.y);
    // Where the picture over lets nothing through, it is all that is seen.
    for (int y = low.y; y < high.y; ++y) {
      kept.ForEachSquare(y, low.x, high.x, [&](KeptPictures::Over over, int from, int to) {
        const bool isHidden = isOverKept && over == KeptPictures::Over::Opaque;
        const Bitmap& seen = isHidden ? kept.over : kept.under;
        std::memcpy(&picture.At(from - low.x, y - low.y), &seen.At(from, y), sizeof(Pixel) * (to - from));
        // The depths are read next, and between two pictures they have left the caches.
        if (isHidden) return;
        const float* depths = &kept.depths[static_cast<std::size_t>(y) * size.x];
        for (int x = from; x < to; x += 64 / static_cast<int>(sizeof(float))) __builtin_prefetch(depths + x);
        __builtin_prefetch(depths + to - 1);
      });
    }
    if (!isOverKept) {
      PaintTriangles<false>(layers[0], kept, side, low, high, picture);
      PaintTriangles<false>(layers[1], kept, side, low, high, picture);
      continue;
    }
    PaintTriangles<true>(layers[0], kept, side, low, high, picture);
    for (int y = low.y; y < high.y; ++y) {
      const Pixel* over = &kept.over.At(0, y);
      Pixel* row = &picture.At(0, y - low.y);
      kept.ForEachSquare(y, low.x, high.x, [&](KeptPictures::Over kind, int from, int to) {
        if (kind != KeptPictures::Over::Mixed) return;
        for (int x = from; x < to; ++x) {
          if (over[x].a == 255) {
            row[x - low.x] = over[x];
          } else if (over[x] != Pixel{}) {
            LayOver(over[x], row[x - low.x]);
          }
        }
      });
    }
    PaintTriangles<false>(layers[1], kept, side, low, high, picture);
  }
  return true;
}

}  // namespace platform
