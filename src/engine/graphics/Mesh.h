// The triangles of a model, ready for one draw call.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Model;

struct MeshVertex {
  Vec3 position{0};  // model space, at rest
  Vec3 normal{0};
  Color color{1, 1, 1, 1};
  float emissive = 0;  // 0 is lit, 1 shows `color` as it is
  float bone = 0;      // index into BoneMatrices
  float outline = 0;   // 1 on the outline's hull, otherwise 0
};

// Front faces are clockwise on screen: cross(b - a, c - a) points at the viewer. The outline is a
// swollen, inside-out, fully emissive copy of each shape, so back faces must be culled.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

Mesh BuildMesh(const Model& model);

}  // namespace engine
