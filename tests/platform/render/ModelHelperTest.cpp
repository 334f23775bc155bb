#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <chrono>
#include <thread>

#include "platform/render/EglSharedContext.h"
#include "platform/render/Gl.h"
#include "platform/render/ModelHelper.h"
#include "platform/storage/UserFolder.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using namespace engine;

constexpr EGLint Version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
constexpr PixelSize Size{64, 48};

// A context of this thread's with no display, and a helper on another in its share group. The helper is asked to copy
// a red picture over a black one.
class ModelHelperTest : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(eglInitialize(display, nullptr, nullptr), EGL_TRUE);
    eglBindAPI(EGL_OPENGL_ES_API);
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Version);
    ASSERT_NE(context, EGL_NO_CONTEXT);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    red.emplace(Size);
    black.emplace(Size);
    red->Begin(Color{1, 0, 0, 1});
    const EGLContext shared = eglCreateContext(display, EGL_NO_CONFIG_KHR, context, Version);
    ASSERT_NE(shared, EGL_NO_CONTEXT);
    helper.emplace(AssetsFolder() / "shaders", std::make_unique<EglSharedContext>(display, shared));
  }

  void TearDown() override {
    helper.reset();
    red.reset();
    black.reset();
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    WorldTest::TearDown();
  }

  // Draws no models, and asks for the copy.
  void StartWithACopy() {
    black->Begin(Color{0, 0, 0, 1});
    glFinish();
    helper->Start({}, View(camera, Size), 100, Size, Rect{Vec2(0), Vec2(Size)}, ModelHelper::Prefill{&*red, &*black});
    ASSERT_NE(helper->Finish(), nullptr);
  }

  Pixel Copied() const { return black->Read().At(10, 10); }

  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLContext context = EGL_NO_CONTEXT;
  Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
  std::optional<RenderTarget> red;
  std::optional<RenderTarget> black;
  std::optional<ModelHelper> helper;
};

TEST_F(ModelHelperTest, CopiesOnlyOnceAllowed) {
  StartWithACopy();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Copied(), (Pixel{0, 0, 0, 255})) << "copied before it was allowed";
  glFinish();
  helper->AllowPrefill();
  EXPECT_TRUE(helper->AwaitPrefill());
  EXPECT_EQ(Copied(), (Pixel{255, 0, 0, 255}));
}

TEST_F(ModelHelperTest, GivesUpACopyThatIsAwaitedBeforeItIsAllowed) {
  StartWithACopy();
  EXPECT_FALSE(helper->AwaitPrefill());
  helper->AllowPrefill();  // Too late: nothing is waiting for it.
  EXPECT_EQ(Copied(), (Pixel{0, 0, 0, 255}));

  StartWithACopy();  // And the next is made as ever.
  helper->AllowPrefill();
  EXPECT_TRUE(helper->AwaitPrefill());
  EXPECT_EQ(Copied(), (Pixel{255, 0, 0, 255}));
}

}  // namespace
}  // namespace platform
