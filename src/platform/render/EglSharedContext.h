// A context of an EGL display in the share group of another, for drawing on another thread.
#pragma once

#include <EGL/egl.h>

#include "platform/render/SharedContext.h"

namespace platform {

class EglSharedContext final : public SharedContext {
 public:
  // Owns `context`, which was made on `display`.
  EglSharedContext(EGLDisplay display, EGLContext context) : _display(display), _context(context) {}
  ~EglSharedContext() override { eglDestroyContext(_display, _context); }

  bool MakeCurrent() override { return eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_TRUE; }
  void Release() override {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglReleaseThread();
  }

 private:
  EGLDisplay _display;
  EGLContext _context;
};

}  // namespace platform
