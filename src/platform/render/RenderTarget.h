// The anti-aliased surface on which a frame is drawn, before it goes to a window or into memory.
#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Gl.h"

namespace platform {

class RenderTarget {
 public:
  // Throws GraphicsError when the driver cannot make one of that size.
  explicit RenderTarget(PixelSize size);

  PixelSize Size() const { return _size; }

  void Begin(Color background) const;
  void End() const;

  // Both take the picture as End left it. `corner` is its bottom left in the window; the rest turns black.
  void CopyToWindow(glm::ivec2 corner) const;
  Bitmap Read() const;

 private:
  PixelSize _size;
  GlRenderbuffer _samples;
  GlRenderbuffer _depth;
  GlRenderbuffer _pixels;
  GlFramebuffer _multisampled;
  GlFramebuffer _resolved;
};

}  // namespace platform
