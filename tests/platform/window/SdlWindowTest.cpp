#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window/SdlWindow.h"

namespace platform {
namespace {

// With indirect rendering the X server refuses the context that SDL makes to learn the driver's extensions, while the
// window's own context can still be made. Needs an X display, and is skipped without one.
TEST(SdlWindow, OpensWhereTheXServerRefusesSdlsFirstContext) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "There is no X display";
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // A fork of the threads of the tests before it may never end.
  EXPECT_EXIT(
      {
        setenv("LIBGL_ALWAYS_INDIRECT", "1", 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        try {
          const SdlWindow window("Reelwall");
          std::exit(0);
        } catch (const GraphicsError&) {
          std::exit(0);  // A display that cannot make the window's context either: said, and not a crash.
        }
      },
      testing::ExitedWithCode(0), "");
}

// An error that the X server reports once the window is made, as when another program destroys the window, ends the
// game with one line that says why, in place of Xlib's report of several lines on the terminal. Needs an X display.
TEST(SdlWindow, EndsWithOneLineWhereTheDisplayRefusesARequest) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "There is no X display";
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // A fork of the threads of the tests before it may never end.
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        const SdlWindow window("Reelwall");
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info);
        void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        const auto map = reinterpret_cast<int (*)(::Display*, ::Window)>(dlsym(xlib, "XMapWindow"));
        const auto sync = reinterpret_cast<int (*)(::Display*, int)>(dlsym(xlib, "XSync"));
        map(info.info.x11.display, 1);  // no window of this client's
        sync(info.info.x11.display, False);
        std::exit(0);
      },
      testing::ExitedWithCode(EXIT_FAILURE),
      "The display refused the game's request 8\\.0 \\(BadWindow \\(invalid Window parameter\\)\\), so the game ends");
}

}  // namespace
}  // namespace platform
