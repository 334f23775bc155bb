// Turns a sprite's SVG into pixels, as it is or as one of the pictures that image effects are made of.
#pragma once

#include "engine/graphics/Sprite.h"
#include "platform/render/Bitmap.h"

namespace platform {

// The last three are white, to be tinted.
enum class SpriteLook {
  Plain,
  Grey,
  Silhouette,
  Swollen,  // The silhouette with a band around it.
  Rim,      // A strip along the inside of the silhouette.
};

struct SpriteRaster {
  Bitmap bitmap;    // Premultiplied.
  float scale = 1;  // Pixels to a unit of the sprite.
  int margin = 0;   // Pixels that the bitmap reaches beyond the sprite on every side.
};

// With straight alpha. A drawing that cannot be read is logged and comes out transparent.
Bitmap RasterizeSvg(const engine::Sprite& sprite, int width);

SpriteRaster Rasterize(const engine::Sprite& sprite, int width, SpriteLook look);

// A colour as a disabled button shows it.
inline float GreyOf(float r, float g, float b) { return 0.3f * r + 0.59f * g + 0.11f * b; }

}  // namespace platform
