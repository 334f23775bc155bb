/*
 * Makes a sprite's pixels in stages: the SVG is drawn at the wanted width, its colour is
 * multiplied by its alpha, and the chosen look then rewrites the bitmap in place. The two looks
 * that need a band or a strip first turn the alpha into a field of distances, then each distance
 * into an opacity. The scale from sprite units to pixels is worked out once and sizes both.
 */
#include "platform/render/SpriteRaster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace platform {
namespace {

// In the sprite's units.
constexpr float BandWidth = 8;
constexpr float RimInset = 7;  // Leaves the drawing's own outline in sight.
constexpr float RimWidth = 16;

// The share may lie outside 0 to 1, so opacity formulas can run past either end. Times(255, 0.5)
// gives 128.
std::uint8_t Times(std::uint8_t value, float share) {
  return static_cast<std::uint8_t>(std::lround(static_cast<float>(value) * std::clamp(share, 0.0f, 1.0f)));
}

void Premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

Bitmap WithMargin(const Bitmap& bitmap, int margin) {
  Bitmap wider(bitmap.size + 2 * margin);
  for (int y = 0; y < bitmap.size.y; ++y) std::copy_n(&bitmap.At(0, y), bitmap.size.x, &wider.At(margin, y + margin));
  return wider;
}

// For each pixel, how many pixels away the silhouette is, or with `toOutside` its surroundings. Two chamfer sweeps.
std::vector<float> Distances(const Bitmap& bitmap, bool toOutside) {
  struct Step {
    int x;
    int y;
    float length;
  };
  // Each offset points to a pixel that the forward sweep has already settled; the backward sweep
  // negates them. The lengths approximate 1, √2 and √5.
  static constexpr Step Steps[] = {{-1, 0, 1},       {0, -1, 1},      {-1, -1, 1.414f}, {1, -1, 1.414f},
                                   {-2, -1, 2.236f}, {2, -1, 2.236f}, {-1, -2, 2.236f}, {1, -2, 2.236f}};
  constexpr float Far = 1e6f;
  const PixelSize size = bitmap.size;
  std::vector<float> distances;
  distances.reserve(bitmap.pixels.size());
  for (const Pixel& pixel : bitmap.pixels) {
    const float cover = static_cast<float>(toOutside ? 255 - pixel.a : pixel.a) / 255;
    // Seeds keep a fraction for soft edges: alpha 255 starts at 0, alpha 128 at about 0.5. Fainter
    // pixels get their distance from neighbours.
    distances.push_back(cover > 0.35f ? 1 - cover : Far);
  }
  const int count = size.x * size.y;
  for (const int way : {1, -1}) {
    for (int index = way > 0 ? 0 : count - 1; index >= 0 && index < count; index += way) {
      const int column = index % size.x;
      const int row = index / size.x;
      for (const Step& step : Steps) {
        const int x = column + step.x * way;
        const int y = row + step.y * way;
        const bool isBeyond = x < 0 || y < 0 || x >= size.x || y >= size.y;
        // Beyond the bitmap counts as surroundings, so a sprite cut off by the border still has an
        // edge there.
        const float there = isBeyond ? (toOutside ? 0 : Far) : distances[y * size.x + x];
        distances[index] = std::min(distances[index], there + step.length);
      }
    }
  }
  return distances;
}

template <class Opacity>
void MaskByDistance(Bitmap& bitmap, bool toOutside, Opacity opacityAt) {
  // The distances are complete before the first pixel is overwritten, since they are read from the
  // same alpha.
  std::ranges::transform(Distances(bitmap, toOutside), bitmap.pixels.begin(),
                         [&](float distance) { return Pixel::Mask(Times(255, opacityAt(distance))); });
}

}  // namespace

Bitmap RasterizeSvg(const engine::Sprite& sprite, int width) {
  // The small deduction keeps a rounding error from adding a row: 60.00001 still gives 60.
  const float height = std::ceil(static_cast<float>(width) * sprite.size.y / sprite.size.x - 0.01f);
  Bitmap bitmap({width, std::max(static_cast<int>(height), 1)});
  SDL_RWops* text = SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size()));
  const SurfacePointer surface(text != nullptr ? IMG_LoadSizedSVG_RW(text, width, 0) : nullptr, SDL_FreeSurface);
  if (text != nullptr) SDL_RWclose(text);
  if (!surface) {
    engine::Log::Error("Cannot draw the sprite {}: {}", sprite.name, IMG_GetError());
    return bitmap;
  }
  const auto* row = static_cast<const std::byte*>(surface->pixels);
  // The surface's height comes from the loader and may differ from the bitmap's, so only shared
  // rows are copied. Its rows are `pitch` bytes apart.
  for (int y = 0; y < std::min(bitmap.size.y, surface->h); ++y, row += surface->pitch) {
    std::memcpy(&bitmap.At(0, y), row, sizeof(Pixel) * std::min(width, surface->w));
  }
  return bitmap;
}

SpriteRaster Rasterize(const engine::Sprite& sprite, int width, SpriteLook look) {
  SpriteRaster raster{RasterizeSvg(sprite, width), static_cast<float>(width) / sprite.size.x};
  Bitmap& bitmap = raster.bitmap;
  const float scale = raster.scale;
  Premultiply(bitmap);
  switch (look) {
    case SpriteLook::Plain: break;
    case SpriteLook::Grey:
      for (Pixel& pixel : bitmap.pixels) {
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(GreyOf(pixel.r, pixel.g, pixel.b));
      }
      break;
    case SpriteLook::Silhouette:
      for (Pixel& pixel : bitmap.pixels) pixel = Pixel::Mask(pixel.a);
      break;
    case SpriteLook::Swollen:
      // At scale 1.5 the margin is 14 pixels, while the band has faded out at distance 13.
      raster.margin = static_cast<int>(BandWidth * scale) + 2;
      bitmap = WithMargin(bitmap, raster.margin);
      MaskByDistance(bitmap, false, [&](float distance) { return BandWidth * scale + 1 - distance; });
      break;
    case SpriteLook::Rim:
      MaskByDistance(bitmap, true, [&](float distance) {
        // At scale 2 this is 0 up to distance 14, full from 15 to 46, and 0 again from 47.
        return std::min(distance - RimInset * scale, (RimInset + RimWidth) * scale + 1 - distance);
      });
      break;
  }
  return raster;
}

}  // namespace platform
