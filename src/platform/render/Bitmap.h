// A picture in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/render/Prelude.h"

struct SDL_Surface;

namespace platform {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  // White at that opacity, premultiplied.
  static Pixel Mask(std::uint8_t alpha) { return {alpha, alpha, alpha, alpha}; }
  bool operator==(const Pixel&) const = default;
};

using SurfacePointer = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Rows run from the top.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(PixelSize pixelSize) : size(pixelSize), pixels(static_cast<std::size_t>(size.x) * size.y) {}

  PixelSize size{0};
  std::vector<Pixel> pixels;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  // A view of the pixels, not a copy.
  SurfacePointer AsSurface();
  // Creates the folder if need be. Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& path);
};

}  // namespace platform
