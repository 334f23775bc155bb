// Draws the world's models, which are opaque, many copies of one to a draw call.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/View.h"

namespace platform {

class ModelPass {
 public:
  explicit ModelPass(const std::filesystem::path& shaders);

  // Poses those of the current world that are in sight.
  void Collect(const View& view);
  // Returns the number of draw calls.
  int Draw(const View& view) const;

 private:
  // The instances of one draw call, laid out as the vertex shader reads them.
  struct Batch {
    const GpuMesh* mesh;
    bool isMirrored;
    std::size_t rowsPerInstance;
    std::vector<Vec4> rows;
    float farthestDepth = 0;
  };

  void Add(const engine::MeshRenderer& renderer, const View& view);
  Batch& BatchWithRoom(const GpuMesh& mesh, bool isMirrored, std::size_t rowsPerInstance);
  void Upload() const;

  GlProgram _program;
  GLint _worldToClip;
  GLint _rowsPerInstance;
  GlBuffer _instances;
  std::unordered_map<const engine::Model*, GpuMesh> _meshes;
  std::vector<Batch> _batches;
};

}  // namespace platform
