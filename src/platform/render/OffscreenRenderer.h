// The renderer with a context of its own, which needs no display: for screenshots, tests and benchmarks.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "platform/render/Bitmap.h"
#include "platform/render/FrameFigures.h"

namespace platform {

class Renderer;

// For the thread that made it, which can have one at a time.
class OffscreenRenderer {
 public:
  // `share` holds the font and the assets. Throws GraphicsError.
  explicit OffscreenRenderer(const std::filesystem::path& share);
  ~OffscreenRenderer();

  // Draws the current world and waits until that is done. Returns the number of draw calls.
  int Draw(PixelSize size);
  Bitmap Capture(PixelSize size);
  // Of the last picture.
  const FrameFigures& Figures() const;
  // The rectangles that it drew again, in the picture's pixels from its lower left corner.
  std::span<const Rect> Parts() const;
  double Overdraw() const;

 private:
  class Context;

  std::unique_ptr<Context> _context;
  std::unique_ptr<Renderer> _renderer;
};

}  // namespace platform
