#include "platform/render/Atlas.h"

#include <algorithm>

namespace platform {
namespace {

// Repeats the outermost pixels once more, so that filtering at an edge never picks up a neighbour.
Bitmap WithGutter(const Bitmap& bitmap) {
  Bitmap padded(bitmap.size + 2);
  for (int y = 0; y < padded.size.y; ++y) {
    const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.size.y - 1));
    std::copy_n(row, bitmap.size.x, &padded.At(1, y));
    padded.At(0, y) = row[0];
    padded.At(padded.size.x - 1, y) = row[bitmap.size.x - 1];
  }
  return padded;
}

}  // namespace

Atlas::Atlas(int side) {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  _side = std::min(side, largest);
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _side, _side);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::optional<Rect> Atlas::Add(const Bitmap& bitmap) {
  const Bitmap padded = WithGutter(bitmap);
  const std::optional<glm::ivec2> corner = Reserve(padded.size);
  if (!corner) {
    _overflowed = true;
    return std::nullopt;
  }
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, padded.size.x, padded.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  padded.pixels.data());
  const Vec2 first = Vec2(*corner + 1) / static_cast<float>(_side);
  const Vec2 last = Vec2(*corner + 1 + bitmap.size) / static_cast<float>(_side);
  return Rect{{first.x, last.y}, {last.x, first.y}};
}

void Atlas::Clear() {
  _shelves.clear();
  _overflowed = false;
}

std::optional<glm::ivec2> Atlas::Reserve(PixelSize size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool fits = size.y <= shelf.height && shelf.used + size.x <= _side;
    if (fits && (best == nullptr || shelf.height < best->height)) best = &shelf;
  }
  const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
  const int height = (size.y + 7) / 8 * 8;
  const bool isSnug = best != nullptr && best->height <= height * 3 / 2;
  if (!isSnug && top + height <= _side && size.x <= _side) best = &_shelves.emplace_back(Shelf{top, height, 0});
  if (best == nullptr) return std::nullopt;
  best->used += size.x;
  return glm::ivec2(best->used - size.x, best->top);
}

}  // namespace platform
