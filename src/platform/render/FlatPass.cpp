#include "platform/render/FlatPass.h"

namespace platform {

FlatPass::FlatPass(const std::filesystem::path& shaders) : _program(shaders / "flat") {
  glBindVertexArray(_layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  SetAttribute(0, 4, sizeof(FlatVertex), offsetof(FlatVertex, position));
  SetAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, source));
  SetAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

int FlatPass::Draw(const DrawList& list, const Atlas& atlas) const {
  _program.Use();
  atlas.Bind();
  glBindVertexArray(_layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(FlatVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  int first = 0;
  for (const DrawList::Batch& batch : list.batches) {
    SetEnabled(GL_DEPTH_TEST, batch.testsDepth);
    glDrawArrays(GL_TRIANGLES, first, batch.count);
    first += batch.count;
  }
  return static_cast<int>(list.batches.size());
}

}  // namespace platform
