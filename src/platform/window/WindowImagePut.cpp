/*
 * Writes bitmaps straight into an X11 window through Xlib functions looked up at run time. For
 * checks the window and its pixel layout, finds the functions and makes a graphics context, or
 * gives nothing if any of these fails. Put then turns a picture into the window's words in a
 * buffer kept between calls, and hands them to Xlib. Requests may wait in Xlib's queue, so Flush
 * follows the last Put of a frame.
 */
#include "platform/window/WindowImagePut.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <bit>
#include <cstring>

namespace platform {

void ToWindowPixels(const Bitmap& rowsFromBottom, std::vector<std::uint32_t>& pixels) {
  const auto width = static_cast<std::size_t>(rowsFromBottom.size.x);
  const int height = rowsFromBottom.size.y;
  pixels.resize(width * height);
  for (int y = 0; y < height; ++y) {
    // The rows are turned over here: with a height of 3, the first row written is row 2 of the
    // source and the last is row 0.
    const Pixel* from = &rowsFromBottom.At(0, height - 1 - y);
    std::uint32_t* to = &pixels[y * width];
    for (std::size_t x = 0; x < width; ++x) {
      // As a word with red in its highest byte and alpha in its lowest, whatever the computer's byte order.
      std::uint32_t rgba;
      std::memcpy(&rgba, &from[x], sizeof(rgba));
      if constexpr (std::endian::native == std::endian::little) rgba = __builtin_bswap32(rgba);
      // Dropping the lowest byte drops alpha and moves the colours into place: 0x11223380 becomes
      // 0xff112233.
      to[x] = (rgba >> 8) | 0xff000000u;
    }
  }
}

// Xlib is not linked, so that the program also runs where there is none; SDL has loaded it for an X11 window.
struct WindowImagePut::Xlib {
  ::Display* display = nullptr;
  ::Window window = 0;
  ::Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  Status (*initImage)(XImage*) = nullptr;
  int (*putImage)(::Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned) = nullptr;
  int (*flush)(::Display*) = nullptr;
  int (*freeGc)(::Display*, GC) = nullptr;

  Xlib() = default;
  Xlib(const Xlib&) = delete;
  Xlib& operator=(const Xlib&) = delete;
  // The context is still null when For gives up before making one, and then there is nothing to
  // free.
  ~Xlib() {
    if (gc != nullptr) freeGc(display, gc);
  }
};

std::optional<WindowImagePut> WindowImagePut::For(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  // With RTLD_NOLOAD this succeeds only if the library is already in the process. It still adds a
  // reference, which the dlclose below gives back.
  void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return std::nullopt;
  auto xlib = std::make_unique<Xlib>();
  xlib->display = info.info.x11.display;
  xlib->window = info.info.x11.window;
  const auto find = [&]<typename Function>(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
  };
  Status (*attributes)(::Display*, ::Window, XWindowAttributes*) = nullptr;
  GC (*createGc)(::Display*, Drawable, unsigned long, XGCValues*) = nullptr;
  std::optional<WindowImagePut> found;
  if (find(attributes, "XGetWindowAttributes") && find(createGc, "XCreateGC") && find(xlib->initImage, "XInitImage") &&
      find(xlib->putImage, "XPutImage") && find(xlib->flush, "XFlush") && find(xlib->freeGc, "XFreeGC")) {
    XWindowAttributes seen{};
    // ToWindowPixels writes one fixed layout, so a window with another depth or other colour masks
    // is turned down here rather than shown in wrong colours.
    if (attributes(xlib->display, xlib->window, &seen) != 0 && seen.visual != nullptr && seen.depth == 24 &&
        seen.visual->red_mask == 0xff0000 && seen.visual->green_mask == 0xff00 && seen.visual->blue_mask == 0xff) {
      xlib->visual = seen.visual;
      xlib->depth = seen.depth;
      xlib->gc = createGc(xlib->display, xlib->window, 0, nullptr);
      if (xlib->gc != nullptr) found = WindowImagePut(std::move(xlib));
    }
  }
  dlclose(library);  // SDL still holds it.
  return found;
}

WindowImagePut::WindowImagePut(std::unique_ptr<Xlib> xlib) : _xlib(std::move(xlib)) {}
WindowImagePut::WindowImagePut(WindowImagePut&&) noexcept = default;
WindowImagePut& WindowImagePut::operator=(WindowImagePut&&) noexcept = default;
WindowImagePut::~WindowImagePut() = default;

// The image is a local that borrows _pixels, so it is not handed to XDestroyImage, which would
// free that memory. XPutImage has finished with the words when it returns, so the next Put may
// overwrite them.
void WindowImagePut::Put(glm::ivec2 corner, const Bitmap& picture) {
  ToWindowPixels(picture, _pixels);
  XImage image{};
  image.width = picture.size.x;
  image.height = picture.size.y;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(_pixels.data());
  // The words as this computer holds them; Xlib reorders them for a display that differs.
  image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = image.byte_order;
  image.bitmap_pad = 32;
  image.depth = _xlib->depth;
  // Rows follow each other without gaps, as ToWindowPixels lays them out: a width of 10 gives 40
  // bytes, which already meets the 32-bit padding.
  image.bytes_per_line = picture.size.x * static_cast<int>(sizeof(std::uint32_t));
  image.bits_per_pixel = 32;
  image.red_mask = _xlib->visual->red_mask;
  image.green_mask = _xlib->visual->green_mask;
  image.blue_mask = _xlib->visual->blue_mask;
  // XInitImage checks the fields and fills in the image's function pointers, which XPutImage may
  // need, so it comes after the last field is set. If it refuses, this picture is skipped.
  if (_xlib->initImage(&image) == 0) return;
  _xlib->putImage(_xlib->display, _xlib->window, _xlib->gc, &image, 0, 0, corner.x, corner.y,
                  static_cast<unsigned>(picture.size.x), static_cast<unsigned>(picture.size.y));
}

void WindowImagePut::Flush() const { _xlib->flush(_xlib->display); }

}  // namespace platform
