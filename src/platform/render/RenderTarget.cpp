#include "platform/render/RenderTarget.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {
namespace {

constexpr int SampleCount = 4;

void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, int samples, PixelSize size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw GraphicsError(fmt::format("Cannot draw a picture of {}x{} pixels", size.x, size.y));
  }
}

void Copy(GLuint from, GLuint to, PixelSize size, glm::ivec2 corner) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace

RenderTarget::RenderTarget(PixelSize size) : _size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.Name());
  Attach(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, SampleCount, size);
  Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, SampleCount, size);
  glBindFramebuffer(GL_FRAMEBUFFER, _resolved.Name());
  Attach(_pixels, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
}

void RenderTarget::Begin(Color background) const {
  glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.Name());
  glViewport(0, 0, _size.x, _size.y);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::End() const { Copy(_multisampled.Name(), _resolved.Name(), _size, {0, 0}); }

void RenderTarget::CopyToWindow(glm::ivec2 corner) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Copy(_resolved.Name(), 0, _size, corner);
}

Bitmap RenderTarget::Read() const {
  Bitmap picture(_size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Name());
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  for (int y = 0; y < _size.y / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y + 1), &picture.At(0, _size.y - 1 - y));
  }
  return picture;
}

}  // namespace platform
