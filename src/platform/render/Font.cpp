/*
 * Measures letters and rasterises them through one FreeType face. Loading a letter overwrites the
 * face's glyph slot, so even the const methods change shared state and their calls must not
 * overlap. Measures are read in the font's own units and divided by its em, which makes them hold
 * at any size; only Rasterize sets a size in pixels.
 */
#include "platform/render/Font.h"

#include <fmt/core.h>
#include <ft2build.h>

#include <algorithm>

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace platform {
namespace {

// Extra room between letters, without which those of so heavy a face run together at small sizes.
constexpr float Tracking = 0.015f;

FT_Library NewLibrary() {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  return library;
}

// Adds the glyph's coverage to the bitmap, whose top left corner lies at `corner`, in pixels from the origin.
void Stamp(FT_Glyph& glyph, glm::ivec2 corner, Bitmap& bitmap) {
  // The last argument makes FreeType free the outline and put a bitmap glyph in its place, so
  // `glyph` then names the bitmap, which the caller still has to free.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) return;
  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
  // Bitmap rows count downwards but `top` counts up from the baseline: with corner.y at 40 and top
  // at 30, the glyph starts at row 10.
  const glm::ivec2 offset(drawn.left - corner.x, corner.y - drawn.top);
  const glm::ivec2 end = glm::min(offset + glm::ivec2(drawn.bitmap.width, drawn.bitmap.rows), bitmap.size);
  for (int y = std::max(offset.y, 0); y < end.y; ++y) {
    for (int x = std::max(offset.x, 0); x < end.x; ++x) {
      const int cover = drawn.bitmap.buffer[(y - offset.y) * drawn.bitmap.pitch + x - offset.x];
      bitmap.At(x, y) = Pixel::Mask(std::min(bitmap.At(x, y).a + cover, 255));
    }
  }
}

}  // namespace

Font::Font(const std::filesystem::path& file) : _library(NewLibrary(), FT_Done_FreeType) {
  if (FT_New_Face(_library.get(), file.c_str(), 0, &_face) != 0) {
    throw GraphicsError(fmt::format("Cannot read the font {}", file.string()));
  }
  FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE);
  _capHeight = static_cast<float>(_face->glyph->metrics.horiBearingY) / static_cast<float>(_face->units_per_EM);
}

float Font::Advance(char32_t letter) const {
  // A letter that fails to load keeps the 0 stored here, without Tracking, and is not tried again.
  const auto [entry, isNew] = _advances.try_emplace(letter, 0.0f);
  if (isNew && FT_Load_Char(_face, letter, FT_LOAD_NO_SCALE) == 0) {
    entry->second = static_cast<float>(_face->glyph->advance.x) / static_cast<float>(_face->units_per_EM) + Tracking;
  }
  return entry->second;
}

GlyphRaster Font::Rasterize(char32_t letter, int pixelsPerEm, bool outlined) const {
  FT_Set_Pixel_Sizes(_face, 0, pixelsPerEm);
  FT_Glyph body = nullptr;
  if (FT_Load_Char(_face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 || _face->glyph->outline.n_points == 0 ||
      FT_Get_Glyph(_face->glyph, &body) != 0) {
    return {};
  }
  const auto em = static_cast<float>(pixelsPerEm);
  const float reach = outlined ? OutlineWidth * em : 0;
  // The cast drops a fraction, which one of the two extra pixels makes up for: at 64 pixels per em
  // the reach is 5.44 and the margin 7.
  const int margin = static_cast<int>(reach) + 2;
  FT_BBox box;
  FT_Glyph_Get_CBox(body, FT_GLYPH_BBOX_PIXELS, &box);
  const glm::ivec2 low = glm::ivec2(box.xMin, box.yMin) - margin;
  const glm::ivec2 high = glm::ivec2(box.xMax, box.yMax) + margin;
  GlyphRaster raster{Bitmap(high - low), {Vec2(low) / em, Vec2(high) / em}};

  FT_Stroker stroker = nullptr;
  if (outlined && FT_Stroker_New(_library.get(), &stroker) == 0) {
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(reach * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph stroke = body;
    // The 0 keeps `body` alive, as it is stamped afterwards; `stroke` becomes a glyph of its own.
    if (FT_Glyph_Stroke(&stroke, stroker, 0) == 0) {
      Stamp(stroke, {low.x, high.y}, raster.bitmap);
      FT_Done_Glyph(stroke);
    }
    FT_Stroker_Done(stroker);
  }
  // The stroke is only a band along the outline, so the body fills in its middle.
  Stamp(body, {low.x, high.y}, raster.bitmap);
  FT_Done_Glyph(body);
  return raster;
}

}  // namespace platform
