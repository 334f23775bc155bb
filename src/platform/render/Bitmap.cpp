/*
 * Lends a bitmap's pixels to SDL as a surface, and writes them to a PNG file through it.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace platform {

SurfacePointer Bitmap::AsSurface() {
  // The surface points into `pixels`, so it must not outlive them or a resize of them.
  return {SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

void Bitmap::SavePng(const std::filesystem::path& path) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  if (IMG_SavePNG(AsSurface().get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), IMG_GetError()));
  }
}

}  // namespace platform
