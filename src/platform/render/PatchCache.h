// Puts sprites and glyphs into the atlas when they are first shown, at about the size at which they are shown.
#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "platform/render/Atlas.h"
#include "platform/render/Font.h"
#include "platform/render/SpriteRaster.h"

namespace platform {

// A patch is null when there is nothing to draw, or no room for it. It is valid until Clear.
class PatchCache {
 public:
  // For pictures of that size. The font must outlive it.
  PatchCache(const Font& font, PixelSize pictureSize);

  const Font& GetFont() const { return _font; }
  const Atlas& GetAtlas() const { return _atlas; }

  // `scale` is the number of pixels that one of the sprite's units will cover.
  const Patch* OfSprite(const engine::Sprite& sprite, float scale, SpriteLook look = SpriteLook::Plain);
  // The same, but never large: particles are soft, and brief.
  const Patch* OfParticle(const engine::Sprite& sprite, float scale);
  const Patch* OfGlyph(char32_t letter, float pixelsPerEm, bool outlined);

  void Clear();

 private:
  std::optional<Patch> Store(const Bitmap& bitmap, Rect bounds);

  const Font& _font;
  float _naturalScale;  // Pixels to a unit of a screen canvas.
  Atlas _atlas;
  std::map<std::tuple<const engine::Sprite*, int, SpriteLook>, std::optional<Patch>> _sprites;
  std::map<std::tuple<char32_t, int, bool>, std::optional<Patch>> _glyphs;
};

}  // namespace platform
