#include "platform/render/RenderTarget.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace platform {
namespace {

// To the bound framebuffer.
void Copy(const GlFramebuffer& from, GLbitfield buffers, PixelSize size, glm::ivec2 corner) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Name());
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y, buffers,
                    GL_NEAREST);
}

}  // namespace

RenderTarget::RenderTarget(PixelSize size) : _size(size) {
  Allocate(_colors, GL_RGBA8, size, GL_LINEAR);
  Allocate(_depths, GL_DEPTH_COMPONENT32F, size, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colors.Name(), 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths.Name(), 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw GraphicsError(fmt::format("Cannot draw a picture of {}x{} pixels", size.x, size.y));
  }
}

void RenderTarget::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glViewport(0, 0, _size.x, _size.y);
  glDepthMask(GL_TRUE);
}

void RenderTarget::Begin(Color background) const {
  Begin();
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Begin(const RenderTarget& start) const {
  Begin();
  Copy(start._framebuffer, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, _size, {0, 0});
}

void RenderTarget::CopyPart(glm::ivec2 corner, glm::ivec2 size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  glBlitFramebuffer(corner.x, corner.y, corner.x + size.x, corner.y + size.y, corner.x, corner.y, corner.x + size.x,
                    corner.y + size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::BindAsTextures() const {
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, _depths.Name());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _colors.Name());
}

void RenderTarget::CopyToWindow(glm::ivec2 corner, PixelSize window) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Only the margins beside the picture are cleared: a software driver fills every pixel of a clear.
  const glm::ivec2 far = corner + _size;
  const std::array<std::pair<glm::ivec2, glm::ivec2>, 4> margins{{
      {glm::ivec2(0), {corner.x, window.y}},
      {{far.x, 0}, window},
      {{corner.x, 0}, {far.x, corner.y}},
      {{corner.x, far.y}, {far.x, window.y}},
  }};
  glClearColor(0, 0, 0, 1);
  glEnable(GL_SCISSOR_TEST);
  for (const auto& [low, high] : margins) {
    if (high.x <= low.x || high.y <= low.y) continue;
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  Copy(_framebuffer, GL_COLOR_BUFFER_BIT, _size, corner);
}

void RenderTarget::CopyPartToWindow(glm::ivec2 corner, const Rect& part) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  const glm::ivec2 low(part.min);
  const glm::ivec2 high(part.max);
  glBlitFramebuffer(low.x, low.y, high.x, high.y, corner.x + low.x, corner.y + low.y, corner.x + high.x,
                    corner.y + high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
  Bitmap picture(_size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  for (int y = 0; y < _size.y / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y + 1), &picture.At(0, _size.y - 1 - y));
  }
  return picture;
}

}  // namespace platform
