// A picture with its depths, in the driver's memory: drawn on, then read by a shader, a window or the program.
#pragma once

#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Gl.h"

namespace platform {

class RenderTarget {
 public:
  // Throws GraphicsError when the driver cannot make one of that size.
  explicit RenderTarget(PixelSize size);

  PixelSize Size() const { return _size; }

  // Each makes it the one that is drawn on. `start` has the same size.
  void Begin() const;
  void Begin(Color background) const;
  void Begin(const RenderTarget& start) const;

  // All of its colours and depths to `to`, of the same size, in the context that is current, which need not be the one
  // that made either: it binds framebuffers of that context's own, and leaves none bound. Throws GraphicsError.
  void CopyTo(const RenderTarget& to) const;
  // Its colours within the rectangle, to the same place on the target in use, of the same size. Mind the scissor.
  void CopyColors(glm::ivec2 corner, glm::ivec2 size) const;
  // The colours go to texture unit 0 and the depths to unit 1.
  void BindAsTextures() const;
  // `corner` is the picture's bottom left in a window of `window` pixels; the rest turns black.
  void CopyToWindow(glm::ivec2 corner, PixelSize window) const;
  // Only the part within this rectangle of its pixels, to the same place. The rest of the window is left as it is.
  void CopyPartToWindow(glm::ivec2 corner, const Rect& part) const;
  Bitmap Read() const;
  // The pixels within the rectangle, into `picture`, with their rows from the bottom as the driver keeps them.
  void ReadPart(const Rect& part, Bitmap& picture) const;
  // All of its depths, row by row from the bottom. Gives false, reading nothing, where the driver does not let the
  // program read them.
  bool ReadDepths(std::vector<float>& depths) const;
  // The colours within the rectangle, of whole pixels, from `picture`, of its size and with its rows from the bottom.
  void WritePart(const Rect& part, const Bitmap& picture) const;

 private:
  PixelSize _size;
  GlTexture _colors;
  GlTexture _depths;
  GlFramebuffer _framebuffer;
};

}  // namespace platform
