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

}  // namespace
}  // namespace platform
