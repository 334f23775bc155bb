#include "platform/render/PatchCache.h"

#include <algorithm>
#include <cmath>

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

const Patch* Pointee(const std::optional<Patch>& patch) { return patch ? &*patch : nullptr; }

}  // namespace

PatchCache::PatchCache(const Font& font, PixelSize pictureSize)
    : _font(font),
      _naturalScale(static_cast<float>(pictureSize.y) / engine::Canvas::ReferenceSize.y),
      _atlas(pictureSize.y <= 1200 ? 2048 : 4096) {}

const Patch* PatchCache::OfSprite(const engine::Sprite& sprite, float scale, SpriteLook look) {
  // Sizes go by doublings of the natural one, so that something that grows is rasterised only a few times.
  const float side = LongerSide(sprite);
  const float wanted = std::max(scale * (side * scale < FineSpriteLimit ? 1.05f : 0.8f), SmallestSprite / side);
  const float stepped = _naturalScale * std::exp2(std::ceil(std::log2(wanted / _naturalScale)));
  // A glow that is stretched over the screen stays coarse: two patches of half the atlas's side would not fit in it.
  const float halfAtlas = static_cast<float>(_atlas.Side()) / 2 / side;
  const float chosen = std::min({stepped, std::max(_naturalScale, 0.48f * halfAtlas), halfAtlas});
  const int width = std::max(static_cast<int>(std::lround(sprite.size.x * chosen)), 1);

  const auto [entry, isNew] = _sprites.try_emplace({&sprite, width, look});
  if (isNew) {
    const SpriteRaster raster = Rasterize(sprite, width, look);
    const Vec2 topLeft = Vec2(0, sprite.size.y) + Vec2(-1, 1) * (static_cast<float>(raster.margin) / raster.scale);
    const Vec2 size = Vec2(raster.bitmap.size) / raster.scale;
    entry->second = Store(raster.bitmap, {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)});
  }
  return Pointee(entry->second);
}

const Patch* PatchCache::OfParticle(const engine::Sprite& sprite, float scale) {
  return OfSprite(sprite, std::min(scale, LargestParticle * _naturalScale / LongerSide(sprite)));
}

const Patch* PatchCache::OfGlyph(char32_t letter, float pixelsPerEm, bool outlined) {
  const float wanted = std::clamp(std::max(pixelsPerEm, 1.45f * std::min(pixelsPerEm, FineGlyphLimit)), 16.0f, 360.0f);
  const auto size = static_cast<int>(std::exp2(std::ceil(2 * std::log2(wanted)) / 2));
  const auto [entry, isNew] = _glyphs.try_emplace({letter, size, outlined});
  if (isNew) {
    const GlyphRaster raster = _font.Rasterize(letter, size, outlined);
    entry->second = Store(raster.bitmap, raster.bounds);
  }
  return Pointee(entry->second);
}

void PatchCache::Clear() {
  _sprites.clear();
  _glyphs.clear();
  _atlas.Clear();
}

std::optional<Patch> PatchCache::Store(const Bitmap& bitmap, Rect bounds) {
  const std::optional<Rect> source = bitmap.pixels.empty() ? std::nullopt : _atlas.Add(bitmap);
  return source ? std::optional(Patch{bounds, *source}) : std::nullopt;
}

}  // namespace platform
