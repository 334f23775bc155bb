// Puts pictures into rectangles of an X11 window past the graphics driver, leaving the rest of the window as it is.
// Where the driver draws in the computer's own memory, reading a changed rectangle back and putting it costs less
// than having the driver copy it into its window buffer and show that.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Bitmap.h"

struct SDL_Window;

namespace platform {

// The pixels of a picture whose rows run from the bottom, as 32-bit words of blue, green, red and an opaque pad from
// the lowest byte, in rows from the top: the common layout of a 24-bit X11 window's pixels.
void ToWindowPixels(const Bitmap& rowsFromBottom, std::vector<std::uint32_t>& pixels);

class WindowImagePut {
 public:
  // For the window, if it is an X11 one with pixels of that layout.
  static std::optional<WindowImagePut> For(SDL_Window* window);

  WindowImagePut(WindowImagePut&&) noexcept;
  WindowImagePut& operator=(WindowImagePut&&) noexcept;
  ~WindowImagePut();

  // `corner` is where the picture's top left goes, in the window's pixels from its top left. The picture's rows run
  // from the bottom. What falls outside the window is left out.
  void Put(glm::ivec2 corner, const Bitmap& picture);
  // Sends what was put to the display.
  void Flush() const;

 private:
  struct Xlib;
  explicit WindowImagePut(std::unique_ptr<Xlib> xlib);

  std::unique_ptr<Xlib> _xlib;
  std::vector<std::uint32_t> _pixels;
};

}  // namespace platform
