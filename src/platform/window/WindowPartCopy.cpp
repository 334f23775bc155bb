/*
 * Finds the GLX call that copies a rectangle of the back buffer to the window, and keeps it with
 * the display and drawable that were current at that time. ForCurrentContext therefore needs the
 * window's context to be current, and gives nothing if a function, the context or the extension is
 * absent. Show only passes its rectangle on.
 */
#include "platform/window/WindowPartCopy.h"

#include <dlfcn.h>

#include <sstream>
#include <string>

namespace platform {
namespace {

constexpr int GlxScreen = 0x800C;  // GLX_SCREEN, of glXQueryContext
constexpr const char* Extension = "GLX_MESA_copy_sub_buffer";

// Compares whole words of the space-separated list, so a longer extension name that merely begins
// with this one does not match.
bool Lists(const char* names, const std::string& name) {
  std::istringstream words(names);
  for (std::string word; words >> word;) {
    if (word == name) return true;
  }
  return false;
}

}  // namespace

std::optional<WindowPartCopy> WindowPartCopy::ForCurrentContext() {
  // SDL has loaded GLX's library, if it uses GLX at all; it is not linked, so that the program also runs without it.
  void* glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (glx == nullptr) return std::nullopt;
  const auto find = [&]<typename Function>(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(dlsym(glx, name));
    return function != nullptr;
  };
  void* (*currentContext)() = nullptr;
  Display* (*currentDisplay)() = nullptr;
  unsigned long (*currentDrawable)() = nullptr;
  int (*queryContext)(Display*, void*, int, int*) = nullptr;
  const char* (*extensions)(Display*, int) = nullptr;
  void (*(*procedure)(const unsigned char*))() = nullptr;
  std::optional<WindowPartCopy> found;
  if (find(currentContext, "glXGetCurrentContext") && find(currentDisplay, "glXGetCurrentDisplay") &&
      find(currentDrawable, "glXGetCurrentDrawable") && find(queryContext, "glXQueryContext") &&
      find(extensions, "glXQueryExtensionsString") && find(procedure, "glXGetProcAddressARB")) {
    void* context = currentContext();  // None when SDL made the context through EGL.
    Display* display = currentDisplay();
    int screen = 0;
    // The order matters: the query needs a context and a display, and gives zero on success, and
    // only then is the screen number fit for asking for its extensions.
    if (context != nullptr && display != nullptr && queryContext(display, context, GlxScreen, &screen) == 0 &&
        Lists(extensions(display, screen), Extension)) {
      // glXGetProcAddressARB may give an address even for a function that the driver lacks, so the
      // extension list is checked first.
      const auto copy =
          reinterpret_cast<Copy>(procedure(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
      if (copy != nullptr) found = WindowPartCopy(display, currentDrawable(), copy);
    }
  }
  dlclose(glx);  // SDL still holds it.
  return found;
}

void WindowPartCopy::Show(glm::ivec2 corner, glm::ivec2 size) const {
  _copy(_display, _drawable, corner.x, corner.y, size.x, size.y);
}

}  // namespace platform
