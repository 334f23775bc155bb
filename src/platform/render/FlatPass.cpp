/*
 * Uploads a list of triangle corners and draws it with one call, blended over what the target
 * holds. Each draw replaces the buffer's whole store, so no list outlives its call.
 */
#include "platform/render/FlatPass.h"

namespace platform {

FlatPass::FlatPass(const std::filesystem::path& shaders)
    : _program(shaders / "flat"), _inward(_program.Uniform("inward")) {
  glBindVertexArray(_layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  // The vertex array remembers the buffer bound as each attribute is set, so the binding comes
  // first and Draw can refill the buffer without describing it again.
  SetAttribute(0, 4, sizeof(FlatVertex), offsetof(FlatVertex, position));
  SetAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, source));
  SetAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

int FlatPass::Draw(std::span<const FlatVertex> vertices, const Atlas& atlas, PixelSize target) const {
  if (vertices.empty()) return 0;
  _program.Use();
  // Sprites that slide in from beyond the edges are common, and each would otherwise cost its whole batch.
  glUniform1f(_inward, WidenViewport(target));
  atlas.Bind();
  glBindVertexArray(_layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  // Drawing that follows knows nothing of the widening factor.
  glViewport(0, 0, target.x, target.y);
  return 1;
}

}  // namespace platform
