#include "platform/render/FlatPass.h"

namespace platform {

FlatPass::FlatPass(const std::filesystem::path& shaders) : _program(shaders / "flat") {
  glBindVertexArray(_layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  SetAttribute(0, 4, sizeof(FlatVertex), offsetof(FlatVertex, position));
  SetAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, source));
  SetAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

int FlatPass::Draw(std::span<const FlatVertex> vertices, const Atlas& atlas) const {
  if (vertices.empty()) return 0;
  _program.Use();
  atlas.Bind();
  glBindVertexArray(_layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  return 1;
}

}  // namespace platform
