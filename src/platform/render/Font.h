// The game's one typeface. Lengths are in ems, with the origin at the start of the baseline.
#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/render/Bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

struct GlyphRaster {
  Bitmap bitmap;  // White and premultiplied; empty for a space.
  Rect bounds;
};

class Font {
 public:
  static constexpr float OutlineWidth = 0.085f;

  // Throws GraphicsError.
  explicit Font(const std::filesystem::path& file);

  float CapHeight() const { return _capHeight; }
  float Advance(char32_t letter) const;
  // With `outlined`, the letter swollen by OutlineWidth.
  GlyphRaster Rasterize(char32_t letter, int pixelsPerEm, bool outlined) const;

 private:
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
  FT_FaceRec_* _face = nullptr;  // The library owns it.
  float _capHeight = 0;
  mutable std::unordered_map<char32_t, float> _advances;
};

}  // namespace platform
