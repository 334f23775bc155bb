// Shows one rectangle of the window's back buffer, and leaves the rest of the window and the back buffer as they are,
// so that a frame in which little changed need not hand the whole picture to the display. Only GLX offers this, and
// only with some drivers, among them the software one.
#pragma once

#include <optional>

#include "platform/render/Prelude.h"

namespace platform {

class WindowPartCopy {
 public:
  // For the current context and the window that it draws on, if that is a GLX one whose driver can.
  static std::optional<WindowPartCopy> ForCurrentContext();

  // In the window's pixels, from its bottom left. What was drawn on the back buffer before is finished first.
  void Show(glm::ivec2 corner, glm::ivec2 size) const;

 private:
  using Display = void;
  using Copy = void (*)(Display*, unsigned long drawable, int x, int y, int width, int height);

  WindowPartCopy(Display* display, unsigned long drawable, Copy copy)
      : _display(display), _drawable(drawable), _copy(copy) {}

  Display* _display;
  unsigned long _drawable;
  Copy _copy;
};

}  // namespace platform
