#include "platform/render/PatchCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Canvas.h"

namespace platform {
namespace {

// What is smaller than this many pixels gets up to twice the detail that it needs, which keeps it sharp between
// pixels. What is larger would cost too much time and room.
constexpr float FineSpriteLimit = 200;
constexpr float FineGlyphLimit = 40;

constexpr float SmallestSprite = 12;
constexpr float LargestParticle = 500;  // In canvas units.

float LongerSide(const engine::Sprite& sprite) { return std::max(sprite.size.x, sprite.size.y); }

}  // namespace

PatchCache::PatchCache(const Font& font, PixelSize pictureSize)
    : _font(font),
      _naturalScale(static_cast<float>(pictureSize.y) / engine::Canvas::ReferenceSize.y),
      _atlas(pictureSize.y <= 1200 ? 2048 : 4096) {}

template <class MakeEntry>
const Patch* PatchCache::Find(const Key& key, const MakeEntry& makeEntry) {
  const auto [place, isNew] = _entries.try_emplace(key);
  Entry& entry = place->second;
  if (isNew) {
    const auto evicted = _evicted.extract(key);
    if (evicted) {
      entry = std::move(evicted.mapped());
    } else {
      entry = makeEntry();
      ++_made;
    }
    const std::optional<Rect> source = entry.bitmap.pixels.empty() ? std::nullopt : _atlas.Add(entry.bitmap);
    entry.patch = source ? std::optional(MakePatch(entry.bounds, *source, entry.bitmap)) : std::nullopt;
  }
  return entry.patch ? &*entry.patch : nullptr;
}

const Patch* PatchCache::OfSprite(const engine::Sprite& sprite, float scale, SpriteLook look) {
  // Sizes go by doublings of the natural one, so that something that grows is rasterised only a few times.
  const float side = LongerSide(sprite);
  const float wanted = std::max(scale * (side * scale < FineSpriteLimit ? 1.05f : 0.8f), SmallestSprite / side);
  const float stepped = _naturalScale * std::exp2(std::ceil(std::log2(wanted / _naturalScale)));
  // A glow that is stretched over the screen stays coarse: two patches of half the atlas's side would not fit in it.
  const float halfAtlas = static_cast<float>(_atlas.Side()) / 2 / side;
  const float chosen = std::min({stepped, std::max(_naturalScale, 0.48f * halfAtlas), halfAtlas});
  const int width = std::max(static_cast<int>(std::lround(sprite.size.x * chosen)), 1);

  return Find({&sprite, 0, width, look}, [&] {
    SpriteRaster raster = Rasterize(sprite, width, look);
    const Vec2 topLeft = Vec2(0, sprite.size.y) + Vec2(-1, 1) * (static_cast<float>(raster.margin) / raster.scale);
    const Vec2 size = Vec2(raster.bitmap.size) / raster.scale;
    return Entry{std::move(raster.bitmap), {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}};
  });
}

const Patch* PatchCache::OfParticle(const engine::Sprite& sprite, float scale) {
  return OfSprite(sprite, std::min(scale, LargestParticle * _naturalScale / LongerSide(sprite)));
}

const Patch* PatchCache::OfGlyph(char32_t letter, float pixelsPerEm, bool outlined) {
  const float wanted = std::clamp(std::max(pixelsPerEm, 1.45f * std::min(pixelsPerEm, FineGlyphLimit)), 16.0f, 360.0f);
  const auto size = static_cast<int>(std::exp2(std::ceil(2 * std::log2(wanted)) / 2));
  return Find({nullptr, letter, size, outlined ? SpriteLook::Swollen : SpriteLook::Plain}, [&] {
    GlyphRaster raster = _font.Rasterize(letter, size, outlined);
    return Entry{std::move(raster.bitmap), raster.bounds};
  });
}

void PatchCache::Refill(const std::function<void()>& paint) {
  _evicted = std::exchange(_entries, {});
  _atlas.Clear();
  paint();
  _evicted.clear();
}

}  // namespace platform
