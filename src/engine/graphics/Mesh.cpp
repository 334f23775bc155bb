/*
 * Builds one vertex and index list for a whole model by appending its shapes in turn. Each shape
 * is tessellated, and the faces around each of its points are gathered once. The skin and the
 * outline hull then both draw their normals from these fans, the skin splitting them at creases
 * and the hull averaging them whole.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

#include "engine/graphics/Model.h"
#include "engine/graphics/Surface.h"

namespace engine {
namespace {

// Cosines of the widest angle between two faces that are shaded as one curved surface.
constexpr float SmoothCrease = 0.15f;
// About 2.6 degrees, so only faces that are practically coplanar blend. AddSkin also uses it to
// tell whether two normals are the same.
constexpr float FacetCrease = 0.999f;
// At a sharp tip the outline reaches out no further than this many of its widths.
constexpr float LongestMitre = 1.8f;

struct Face {
  Vec3 normal;
  float angle;  // radians that it spans at the point
};

// For each point of a surface, the faces that meet there.
using Fans = std::vector<std::vector<Face>>;

// Points along the face normal that the winding gives, with twice the triangle's area as its
// length. A triangle without area has no direction to normalize.
Vec3 AreaVector(const Surface& surface, const Surface::Triangle& triangle) {
  const auto& p = surface.points;
  return glm::cross(p[triangle[1]] - p[triangle[0]], p[triangle[2]] - p[triangle[0]]);
}

Fans GatherFans(const Surface& surface) {
  Fans fans(surface.points.size());
  for (const Surface::Triangle& triangle : surface.triangles) {
    const Vec3 area = AreaVector(surface, triangle);
    for (std::size_t i = 0; i < 3; ++i) {
      const Vec3 point = surface.points[triangle[i]];
      const float cosine = glm::dot(glm::normalize(surface.points[triangle[(i + 1) % 3]] - point),
                                    glm::normalize(surface.points[triangle[(i + 2) % 3]] - point));
      // Weighting by angle makes the result independent of how a flat side is cut: a square corner
      // counts 90 degrees whole or as 45 + 45. The clamp is needed because rounding can push the
      // cosine past 1, where `acos` gives NaN.
      fans[triangle[i]].push_back({glm::normalize(area), glm::acos(std::clamp(cosine, -1.f, 1.f))});
    }
  }
  return fans;
}

Vec3 SharedNormal(const std::vector<Face>& fan, Vec3 faceNormal, float crease) {
  // Too small to bend an ordinary normal, but it decides for this face's side where the others
  // cancel out.
  Vec3 sum = faceNormal * 1e-6f;
  for (const Face& face : fan) {
    if (glm::dot(face.normal, faceNormal) >= crease) sum += face.normal * face.angle;
  }
  return sum == Vec3(0) ? faceNormal : glm::normalize(sum);  // The two sides of a flat solid cancel out.
}

Color Tinted(Color color, Vec3 point, const std::vector<Tint>& tints) {
  for (const Tint& tint : tints) {
    const float distance = glm::length((point - tint.center) / tint.reach);
    if (distance >= 1) continue;
    // The tint is strongest at its center and fades smoothly: at distance 0.5 it has half its
    // strength. Later tints blend over earlier ones.
    color = Lerp(color, tint.color, tint.strength * (1 - glm::smoothstep(0.f, 1.f, distance)));
  }
  return color;
}

std::uint32_t NextIndex(const Mesh& mesh) { return static_cast<std::uint32_t>(mesh.vertices.size()); }

void AddSkin(Mesh& mesh, const Model& model, const Shape& shape, const Surface& surface, const Fans& fans) {
  const float crease = shape.faceted ? FacetCrease : SmoothCrease;
  std::vector<std::vector<std::uint32_t>> verticesAt(surface.points.size());
  for (const Surface::Triangle& triangle : surface.triangles) {
    const Vec3 faceNormal = glm::normalize(AreaVector(surface, triangle));
    for (const std::uint32_t point : triangle) {
      const Vec3 normal = SharedNormal(fans[point], faceNormal, crease);
      std::vector<std::uint32_t>& known = verticesAt[point];
      // Faces that agree on the normal share one vertex, as colour depends on the point alone. At
      // a cube's corner the cosine between faces is 0, below both creases, so three vertices arise
      // there.
      const auto same = std::ranges::find_if(
          known, [&](std::uint32_t index) { return glm::dot(mesh.vertices[index].normal, normal) >= FacetCrease; });
      if (same != known.end()) {
        mesh.indices.push_back(*same);
        continue;
      }
      known.push_back(NextIndex(mesh));
      mesh.indices.push_back(known.back());
      const Vec3 position = surface.points[point];
      const Color color = Lerp(shape.color, shape.topColor, surface.heights[point]);
      mesh.vertices.push_back(
          {position, normal, Tinted(color, position, model.tints), shape.emissive, static_cast<float>(shape.bone), 0});
    }
  }
}

void AddHull(Mesh& mesh, const Model& model, const Shape& shape, const Surface& surface, const Fans& fans) {
  const std::uint32_t first = NextIndex(mesh);
  for (std::size_t point = 0; point < surface.points.size(); ++point) {
    const std::vector<Face>& fan = fans[point];
    // No cosine is below -2, so every face counts and each point gets a single normal, which keeps
    // the hull from tearing open at edges. A point without faces still gets a vertex, since the
    // indices below rely on vertex `first + point`.
    const Vec3 normal = fan.empty() ? Vec3(0, 1, 0) : SharedNormal(fan, fan.front().normal, -2);
    float steepest = 1;
    for (const Face& face : fan) steepest = std::min(steepest, glm::dot(face.normal, normal));
    // Moving by outline / cosine shifts each face outwards by the full width. At a cube's corner
    // the cosine is 0.577, so the point moves 1.73 widths; anything sharper stops at the limit.
    const float reach = shape.outline / std::max(steepest, 1 / LongestMitre);
    const Vec3 position = surface.points[point] + normal * reach;
    mesh.vertices.push_back(
        {position, normal, Tinted(model.outlineColor, position, model.tints), 1, static_cast<float>(shape.bone), 1});
  }
  for (const auto& [a, b, c] : surface.triangles) {
    // Swapping two corners turns the triangle inside out, so culling removes the hull's near side
    // and leaves the rim that shows around the skin.
    mesh.indices.insert(mesh.indices.end(), {first + a, first + c, first + b});
  }
}

}  // namespace

Mesh BuildMesh(const Model& model) {
  Mesh mesh;
  for (const Shape& shape : model.shapes) {
    const Surface surface = Tessellate(shape);
    const Fans fans = GatherFans(surface);
    AddSkin(mesh, model, shape, surface, fans);
    const bool isSolid = shape.kind != ShapeKind::Plate && shape.kind != ShapeKind::Grid;
    if (isSolid && shape.outline > 0) AddHull(mesh, model, shape, surface, fans);
  }
  return mesh;
}

}  // namespace engine
