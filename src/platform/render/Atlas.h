// The one texture that holds every sprite and glyph in use, so that they can all share a draw call.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Gl.h"

namespace platform {

// A picture in the atlas, and where it goes in the units of its sprite or glyph.
struct Patch {
  Rect bounds;
  Rect source;  // Texture coordinates of the corners `bounds.min` and `bounds.max`.

  Vec2 SourceAt(Vec2 point) const { return source.min + (point - bounds.min) / bounds.Size() * source.Size(); }
};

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

 private:
  std::optional<glm::ivec2> Reserve(PixelSize size);

  int _side;
  GlTexture _texture;
  std::vector<int> _skyline;  // How far each narrow column of the texture is filled, in pixels.
  bool _overflowed = false;
};

}  // namespace platform
