/*
 * Builds a model's mesh, measures a ball around it and copies it into the driver's buffers; the
 * mesh itself is dropped when the constructor ends. Draw needs only the vertex array and the index
 * count, and draws all instances in one call.
 */
#include "platform/render/GpuMesh.h"

#include <algorithm>
#include <cstring>

#include "engine/graphics/Mesh.h"

namespace platform {
namespace {

using engine::Mesh;
using engine::MeshVertex;

// Meshes are also made on the helper's context, while the other one draws.
template <class T>
void Upload(GLenum target, const GlBuffer& buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer.Name());
  const std::size_t bytes = items.size() * sizeof(T);
  FillNewStore(target, static_cast<GLsizeiptr>(bytes), GL_STATIC_DRAW,
               [&](std::byte* store) { std::memcpy(store, items.data(), bytes); });
}

}  // namespace

GpuMesh::GpuMesh(const engine::Model& model) {
  const Mesh mesh = BuildMesh(model);
  _indexCount = static_cast<int>(mesh.indices.size());

  // Starting inside out lets the first vertex set both corners. Without vertices the two cancel
  // out, leaving the centre and the radius at 0.
  Vec3 low(1e9f);
  Vec3 high(-1e9f);
  for (const MeshVertex& vertex : mesh.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  _center = (low + high) / 2.0f;
  for (const MeshVertex& vertex : mesh.vertices) _radius = std::max(_radius, glm::distance(vertex.position, _center));

  // Bound before the uploads because the vertex array records the index buffer's binding, which
  // Draw relies on.
  glBindVertexArray(_layout.Name());
  Upload(GL_ARRAY_BUFFER, _vertices, mesh.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.indices);
  SetAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
  SetAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  SetAttribute(2, 3, sizeof(MeshVertex), offsetof(MeshVertex, color));
  SetAttribute(3, 3, sizeof(MeshVertex), offsetof(MeshVertex, emissive));  // With the bone and the outline flag.
}

int GpuMesh::Draw(int instances) const {
  glBindVertexArray(_layout.Name());
  glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, instances);
  return _indexCount / 3 * instances;
}

}  // namespace platform
