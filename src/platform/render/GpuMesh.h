// A model's triangles in the driver's memory.
#pragma once

#include "engine/graphics/Model.h"
#include "platform/render/Gl.h"

namespace platform {

class GpuMesh {
 public:
  enum class Part { Opaque, Translucent };

  explicit GpuMesh(const engine::Model& model);

  // A ball around the model at rest.
  Vec3 Center() const { return _center; }
  float Radius() const { return _radius; }

  bool Has(Part part) const { return IndexCount(part) > 0; }
  void Draw(Part part, int instances) const;

 private:
  int IndexCount(Part part) const { return part == Part::Opaque ? _opaqueCount : _translucentCount; }

  GlVertexArray _layout;
  GlBuffer _vertices;
  GlBuffer _indices;
  int _opaqueCount = 0;
  int _translucentCount = 0;
  Vec3 _center{0};
  float _radius = 0;
};

}  // namespace platform
