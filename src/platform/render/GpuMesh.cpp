#include "platform/render/GpuMesh.h"

#include <algorithm>
#include <span>

#include "engine/graphics/Mesh.h"

namespace platform {
namespace {

using engine::Mesh;
using engine::MeshVertex;

template <class T>
void Upload(GLenum target, const GlBuffer& buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

}  // namespace

GpuMesh::GpuMesh(const engine::Model& model) {
  const Mesh mesh = BuildMesh(model);
  std::vector<std::uint32_t> indices;
  std::vector<std::uint32_t> translucent;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto triangle = std::span(mesh.indices).subspan(i, 3);
    const bool isOpaque = std::ranges::all_of(triangle, [&](auto index) { return mesh.vertices[index].color.a > 0.99f; });
    std::ranges::copy(triangle, std::back_inserter(isOpaque ? indices : translucent));
  }
  _opaqueCount = static_cast<int>(indices.size());
  _translucentCount = static_cast<int>(translucent.size());
  indices.insert(indices.end(), translucent.begin(), translucent.end());

  Vec3 low(1e9f);
  Vec3 high(-1e9f);
  for (const MeshVertex& vertex : mesh.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  _center = (low + high) / 2.0f;
  for (const MeshVertex& vertex : mesh.vertices) _radius = std::max(_radius, glm::distance(vertex.position, _center));

  glBindVertexArray(_layout.Name());
  Upload(GL_ARRAY_BUFFER, _vertices, mesh.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, indices);
  SetAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
  SetAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  SetAttribute(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
  SetAttribute(3, 3, sizeof(MeshVertex), offsetof(MeshVertex, emissive));  // With the bone and the outline flag.
}

void GpuMesh::Draw(Part part, int instances) const {
  glBindVertexArray(_layout.Name());
  glDrawElementsInstanced(GL_TRIANGLES, IndexCount(part), GL_UNSIGNED_INT,
                          BufferOffset(part == Part::Opaque ? 0 : _opaqueCount * sizeof(std::uint32_t)), instances);
}

}  // namespace platform
