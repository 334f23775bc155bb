/*
 * Runs a Renderer on an EGL context that is current without any surface, so pictures are drawn
 * into framebuffers and never into a window. The context is built first and, as the earlier
 * member, destroyed last, since the renderer needs it current for its whole life. Each picture is
 * drawn, then finished or read back, and only then followed by OnShown.
 */
#include "platform/render/OffscreenRenderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/render/EglSharedContext.h"
#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

constexpr EGLint Version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

}  // namespace

// The display is shared by all threads, and so is left open for the process.
class OffscreenRenderer::Context {
 public:
  // The comma operator makes the request for a threaded driver come before the display is
  // obtained.
  Context()
      : _display((AskForThreadedDriver(),
                  eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))) {
    if (eglInitialize(_display, nullptr, nullptr) == EGL_TRUE) {
      _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Version);
    }
    // This also catches a failed eglInitialize, as _context then still has its initial value.
    if (_context == EGL_NO_CONTEXT) throw GraphicsError("OpenGL ES 3 is not available off screen");
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() {
    // A context that is still current would only be marked for deletion, so it is released first.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    eglReleaseThread();
  }

  std::unique_ptr<SharedContext> MakeShared() const {
    // Naming _context here lets both use the same textures and buffers; framebuffers are not
    // shared.
    const EGLContext context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, _context, Version);
    if (context == EGL_NO_CONTEXT) return nullptr;
    return std::make_unique<EglSharedContext>(_display, context);
  }

 private:
  EGLDisplay _display;
  EGLContext _context = EGL_NO_CONTEXT;
};

OffscreenRenderer::OffscreenRenderer(const std::filesystem::path& share)
    : _context(std::make_unique<Context>()),
      _renderer(std::make_unique<Renderer>(share, [this] { return _context->MakeShared(); })) {}

OffscreenRenderer::~OffscreenRenderer() = default;

int OffscreenRenderer::Draw(PixelSize size) {
  _renderer->Draw(size);
  glFinish();
  _renderer->OnShown();
  return _renderer->Figures().drawCalls;
}

const FrameFigures& OffscreenRenderer::Figures() const { return _renderer->Figures(); }

std::span<const Rect> OffscreenRenderer::Parts() const { return _renderer->Parts(); }

double OffscreenRenderer::Overdraw() const { return _renderer->Overdraw(); }

Bitmap OffscreenRenderer::Capture(PixelSize size) {
  // Reading the pixels back waits for the drawing, so no glFinish is needed.
  Bitmap picture = _renderer->Draw(size).Read();
  _renderer->OnShown();
  return picture;
}

}  // namespace platform
