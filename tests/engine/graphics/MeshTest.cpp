/*
 * Checks built meshes by arithmetic, measuring the enclosed volume of solids and of the outline
 * hulls that share their index list, and the vertex colours that a tint leaves.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Model.h"

namespace engine {
namespace {

// Positive when the triangles close a solid and face outwards.
float Volume(const Mesh& mesh, bool ofOutline) {
  // Sums the signed tetrahedra between the origin and each triangle. Where the origin lies cancels
  // out only for a closed surface, so the shift to (3, 4, 5) below lets a hole change the result.
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
    if ((corner(0).outline > 0) != ofOutline) continue;
    volume += glm::dot(corner(0).position, glm::cross(corner(1).position, corner(2).position)) / 6;
  }
  return volume;
}

TEST(Mesh, SolidsAreClosedAndFaceOutwardsInsideAnInvertedHullEvenWhenMirrored) {
  const std::vector<Vec4> clockwiseElbow{{0, 0, 0, 0}, {0, 2, 0, 0}, {1, 2, 0, 0},
                                         {1, 1, 0, 0}, {2, 1, 0, 0}, {2, 0, 0, 0}};
  // Plain geometry gives the volumes: the elbow covers an area of 3 and is 2 deep, so 6.
  const std::pair<Shape, float> solids[] = {
      {{.kind = ShapeKind::Box, .size = {1, 2, 3}}, 6},
      {{.kind = ShapeKind::Box, .size = {2, 2, 2}, .bevel = 0.1f}, 7.885f},
      {{.kind = ShapeKind::Sphere, .size = {2, 2, 2}, .sides = 64}, 4 * Pi / 3},
      {{.kind = ShapeKind::Lathe, .points = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 3, 0, 0}}, .sides = 64}, Pi},
      {{.kind = ShapeKind::Tube, .points = {{0, 0, 0, 1}, {2, 0, 0, 1}}, .sides = 64}, 2.4f * Pi},
      {{.kind = ShapeKind::Prism, .size = {1, 1, 2}, .points = clockwiseElbow}, 6},
  };
  for (auto [shape, volume] : solids) {
    // A scale of -1 on one axis reverses the winding, which would make the volume negative if
    // BuildMesh did not allow for it.
    for (const float side : {1.f, -1.f}) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(shape.kind) << ", side " << side);
      shape.transform = Compose({3, 4, 5}, NoRotation, {side, 1, 1});
      shape.outline = 0.1f;
      const Mesh mesh = BuildMesh({.shapes = {shape}});
      EXPECT_NEAR(Volume(mesh, false), volume, 0.04f);
      EXPECT_LT(Volume(mesh, true), -1.1f * volume);
    }
  }
}

TEST(Mesh, TintFadesOutAtItsReach) {
  const Mesh mesh = BuildMesh({.shapes = {{.kind = ShapeKind::Grid, .size = {4, 0, 4}, .sides = 2}},
                               .tints = {{.reach = Vec3(2), .color = Red, .strength = 0.5f}}});
  ASSERT_EQ(mesh.vertices.size(), 9U);
  // The grid's points lie at -2, 0 and 2, so only the centre is inside the reach.
  for (const MeshVertex& vertex : mesh.vertices) {
    EXPECT_FLOAT_EQ(vertex.color.g, vertex.position == Vec3(0) ? 0.5f : 1.f);
    EXPECT_FLOAT_EQ(vertex.normal.y, 1);
  }
}

}  // namespace
}  // namespace engine
