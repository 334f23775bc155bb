/*
 * Keeps a colour and a depth texture on one framebuffer and moves their pixels to shaders, other
 * targets, the window and the program's memory. Begin binds the framebuffer for drawing and
 * reading alike, while the copies between targets rebind the reading side, so CopyColors lands on
 * whatever is bound for drawing at that time. Clears and blits obey the scissor test, which
 * callers must therefore have in the state they want. Rows run from the bottom everywhere but in
 * the result of Read, which turns them over.
 */
#include "platform/render/RenderTarget.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// The rectangle from `low` to `high` of `from`, to the bound framebuffer, moved by `offset`.
void Copy(const GlFramebuffer& from, GLbitfield buffers, glm::ivec2 low, glm::ivec2 high, glm::ivec2 offset = {}) {
  // Only the binding for reading changes, so the caller's target stays the one that is written.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Name());
  // Both rectangles have the same size, so nothing is scaled; depths may be blitted with
  // GL_NEAREST only.
  glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x + offset.x, low.y + offset.y, high.x + offset.x,
                    high.y + offset.y, buffers, GL_NEAREST);
}

constexpr GLbitfield ColorsAndDepths = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;

// Framebuffers belong to one context while textures can be shared, so a copy in another context
// has to wrap the textures in framebuffers made there.
void Attach(GLenum target, const GlFramebuffer& framebuffer, const GlTexture& colors, const GlTexture& depths) {
  glBindFramebuffer(target, framebuffer.Name());
  glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Name(), 0);
  glFramebufferTexture2D(target, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.Name(), 0);
  if (glCheckFramebufferStatus(target) != GL_FRAMEBUFFER_COMPLETE) throw GraphicsError("Cannot copy a picture");
}

}  // namespace

RenderTarget::RenderTarget(PixelSize size) : _size(size) {
  Allocate(_colors, GL_RGBA8, size, GL_LINEAR);
  // OpenGL ES 3 cannot filter this depth format linearly; a shader that samples it needs
  // GL_NEAREST.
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
  // A clear leaves the depths as they were while the depth mask is off, so drawing that turned it
  // off must not carry over.
  glDepthMask(GL_TRUE);
}

void RenderTarget::Begin(Color background) const {
  Begin();
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Begin(const RenderTarget& start) const {
  Begin();
  // Begin has bound this target for drawing, and the copy takes over only the reading side, so
  // what is drawn next still lands here, over the copy.
  Copy(start._framebuffer, ColorsAndDepths, {0, 0}, _size);
}

void RenderTarget::CopyTo(const RenderTarget& to) const {
  // Deleted as they go out of scope, which leaves none bound.
  const GlFramebuffer from;
  const GlFramebuffer into;
  // Reading and drawing are bound apart, so that both framebuffers are in place at once for the
  // blit.
  Attach(GL_READ_FRAMEBUFFER, from, _colors, _depths);
  Attach(GL_DRAW_FRAMEBUFFER, into, to._colors, to._depths);
  Copy(from, ColorsAndDepths, {0, 0}, _size);
}

void RenderTarget::CopyColors(glm::ivec2 corner, glm::ivec2 size) const {
  Copy(_framebuffer, GL_COLOR_BUFFER_BIT, corner, corner + size);
}

void RenderTarget::BindAsTextures() const {
  // Unit 1 comes first so that unit 0 is left active for later texture calls.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, _depths.Name());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _colors.Name());
}

void RenderTarget::CopyToWindow(glm::ivec2 corner, PixelSize window) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Only the margins beside the picture are cleared: a software driver fills every pixel of a clear.
  const glm::ivec2 far = corner + _size;
  // Left and right take the window's full height, below and above only the picture's width, so
  // none overlap. For 800x600 at (100, 0) in a window of 1000x600, the sides are x from 0 to 100
  // and from 900 to 1000, and the other two have no height.
  const std::array<std::pair<glm::ivec2, glm::ivec2>, 4> margins{{
      {glm::ivec2(0), {corner.x, window.y}},
      {{far.x, 0}, window},
      {{corner.x, 0}, {far.x, corner.y}},
      {{corner.x, far.y}, {far.x, window.y}},
  }};
  glClearColor(0, 0, 0, 1);
  for (const auto& [low, high] : margins) {
    // A margin is empty where the picture reaches or passes the window's edge.
    if (high.x <= low.x || high.y <= low.y) continue;
    Scissor({low, high});
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // The blit would otherwise be confined to the last margin that was cleared.
  glDisable(GL_SCISSOR_TEST);
  Copy(_framebuffer, GL_COLOR_BUFFER_BIT, {0, 0}, _size, corner);
}

void RenderTarget::CopyPartToWindow(glm::ivec2 corner, const Rect& part) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Copy(_framebuffer, GL_COLOR_BUFFER_BIT, glm::ivec2(part.min), glm::ivec2(part.max), corner);
}

void RenderTarget::ReadPart(const Rect& part, Bitmap& picture) const {
  const glm::ivec2 low(part.min);
  picture.size = glm::ivec2(part.max) - low;
  // The product is taken in std::size_t, so it cannot overflow an int. Pixels of four bytes need
  // no padding at the default row alignment.
  picture.pixels.resize(static_cast<std::size_t>(picture.size.x) * picture.size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  glReadPixels(low.x, low.y, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
}

bool RenderTarget::ReadDepths(std::vector<float>& depths) const {
  // Asked once, on the first call, which needs a current context; the answer then holds for the
  // whole process.
  static const bool isAllowed = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::string_view(extensions).find("GL_NV_read_depth") != std::string_view::npos;
  }();
  if (!isAllowed) return false;
  depths.resize(static_cast<std::size_t>(_size.x) * _size.y);
  // What an earlier call left is not to be taken for this one's.
  while (glGetError() != GL_NO_ERROR) {
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  glReadPixels(0, 0, _size.x, _size.y, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
  // On an error `depths` already has its new size, but its values are not to be used.
  return glGetError() == GL_NO_ERROR;
}

void RenderTarget::WritePart(const Rect& part, const Bitmap& picture) const {
  const glm::ivec2 low(part.min);
  // This goes straight to the texture on the active unit, so neither the scissor nor the bound
  // framebuffer matters, and no draw call is made.
  glBindTexture(GL_TEXTURE_2D, _colors.Name());
  glTexSubImage2D(GL_TEXTURE_2D, 0, low.x, low.y, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.pixels.data());
}

Bitmap RenderTarget::Read() const {
  Bitmap picture(_size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // Each row of the lower half changes places with its mirror row: of 5 rows, 0 and 4 swap, then 1
  // and 3, and row 2 stays.
  for (int y = 0; y < _size.y / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y + 1), &picture.At(0, _size.y - 1 - y));
  }
  return picture;
}

}  // namespace platform
