// Puts sprites and glyphs into the atlas when they are first shown, at about the size at which they are shown.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "platform/render/Atlas.h"
#include "platform/render/Font.h"
#include "platform/render/SpriteRaster.h"

namespace platform {

// A patch is null when there is nothing to draw, or no room for it. It is valid until Refill.
class PatchCache {
 public:
  // For pictures of that size. The font must outlive it.
  PatchCache(const Font& font, PixelSize pictureSize);

  const Font& GetFont() const { return _font; }
  const Atlas& GetAtlas() const { return _atlas; }
  Atlas& GetAtlas() { return _atlas; }
  // Sprites and letters rasterised so far.
  int Made() const { return _made; }

  // `scale` is the number of pixels that one of the sprite's units will cover.
  const Patch* OfSprite(const engine::Sprite& sprite, float scale, SpriteLook look = SpriteLook::Plain);
  // The same, but never large: particles are soft, and brief.
  const Patch* OfParticle(const engine::Sprite& sprite, float scale);
  const Patch* OfGlyph(char32_t letter, float pixelsPerEm, bool outlined);

  // Empties the atlas and calls `paint`. What that asks for comes back from memory, and the rest is forgotten.
  void Refill(const std::function<void()>& paint);

 private:
  // A sprite or else a letter, its size in pixels, and its look. An outlined letter counts as swollen.
  using Key = std::tuple<const engine::Sprite*, char32_t, int, SpriteLook>;

  struct Entry {
    Bitmap bitmap;  // Kept, since rasterising a whole screen afresh would stall a frame.
    Rect bounds;
    std::optional<Patch> patch;
  };

  template <class MakeEntry>
  const Patch* Find(const Key& key, const MakeEntry& makeEntry);

  const Font& _font;
  float _naturalScale;  // Pixels to a unit of a screen canvas.
  Atlas _atlas;
  std::map<Key, Entry> _entries;
  std::map<Key, Entry> _evicted;  // Only during a refill.
  int _made = 0;
};

}  // namespace platform
