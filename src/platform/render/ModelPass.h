// Poses and draws models, which are opaque, many copies of one to a draw call.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/View.h"

namespace platform {

// The instances of one draw call, laid out as the vertex shader reads them.
struct ModelBatch {
  const GpuMesh* mesh;
  const engine::Model* model;  // Which the mesh is of.
  bool isMirrored;
  std::size_t rowsPerInstance;
  std::vector<Vec4> rows;

  bool operator==(const ModelBatch&) const = default;
};

using ModelBatches = std::vector<ModelBatch>;

// In view space.
struct Ball {
  Vec3 center;
  float radius;
};

class ModelPass {
 public:
  // A helping pass draws another context's batches, with meshes of its own. Both name their buffers as seldom as they
  // can: in a context that shares them, such a call waits while the other context's calls run.
  enum Role { Leading, Helping };

  explicit ModelPass(const std::filesystem::path& shaders, Role role = Leading);

  // If the model is in sight, poses it into `batches` and gives a ball around it, and the index of its batch in `into`.
  std::optional<Ball> Add(const engine::MeshRenderer& renderer, const View& view, ModelBatches& batches,
                          std::size_t* into = nullptr);
  // Writes an alpha of 1 where a model is nearer than `canvasDepth`, and elsewhere 0. Returns the number of draw calls,
  // and adds the triangles to `triangles`.
  int Draw(const ModelBatches& batches, const View& view, float canvasDepth, PixelSize target, int& triangles) const;
  // Each batch's instances go to a block of a buffer whose blocks keep their binding points, so that a draw chooses its
  // block without naming the buffer. A store is written only while it is new, which on a context whose calls a thread
  // of the driver's takes waits for that thread. Draw does this first; the second draws what was written last.
  void Upload(const ModelBatches& batches) const;
  int DrawUploaded(const ModelBatches& batches, const View& view, float canvasDepth, PixelSize target,
                   int& triangles) const;
  // Models met for the first time, ever.
  int MeshesMade() const { return static_cast<int>(_meshes.size()); }

 private:
  void SelectBlock(std::size_t batch, GLintptr offset) const;
  const GpuMesh& MeshOf(const ModelBatch& batch) const;

  GlProgram _program;
  GLint _worldToClip;
  GLint _canvasDepth;
  GLint _rowsPerInstance;
  GLint _inward;
  Role _role;
  GLuint _block;
  GlBuffer _instances;
  mutable std::size_t _blocksBound = 0;  // From binding point 1 on.
  mutable std::unordered_map<const engine::Model*, GpuMesh> _meshes;
};

}  // namespace platform
