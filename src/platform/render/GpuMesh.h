// A model's triangles in the driver's memory.
#pragma once

#include "engine/graphics/Model.h"
#include "platform/render/Gl.h"

namespace platform {

class GpuMesh {
 public:
  explicit GpuMesh(const engine::Model& model);

  // A ball around the model at rest.
  Vec3 Center() const { return _center; }
  float Radius() const { return _radius; }

  int Triangles() const { return _indexCount / 3; }
  // Returns the number of triangles.
  int Draw(int instances) const;

 private:
  GlVertexArray _layout;
  GlBuffer _vertices;
  GlBuffer _indices;
  int _indexCount = 0;
  Vec3 _center{0};
  float _radius = 0;
};

}  // namespace platform
