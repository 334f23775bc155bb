/*
 * Builds a triangle surface from a shape. Tessellate has AddShape make points and triangles in the
 * shape's own space, then settles the heights, applies the transform and puts the winding right.
 * Solids share one pattern: AddRing lays down rings of points, Join stretches walls between
 * neighbouring rings, and Fill closes flat faces. Triangles run anticlockwise as seen from the
 * side they face, so the order of points in a ring and of rings in a stack decides which way a
 * wall looks.
 */
#include "engine/graphics/Surface.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/graphics/Model.h"

namespace engine {
namespace {

// Every solid is a stack of rings, each running anticlockwise about the direction of the stack.
using Ring = std::vector<std::uint32_t>;
using Polygon = std::vector<Vec2>;

constexpr float Tiny = 1e-5f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Neighbours that coincide become one point, so a ring can close to a tip.
Ring AddRing(Surface& surface, const std::vector<Vec3>& points) {
  // The ring keeps one index for each point passed in, even where neighbours merge, so that Join
  // can pair rings by position. Its first point is never merged, which keeps it apart from the
  // ring before.
  Ring ring;
  for (const Vec3& point : points) {
    if (ring.empty() || glm::distance(point, surface.points.back()) > Tiny) {
      surface.points.push_back(point);
    }
    ring.push_back(static_cast<std::uint32_t>(surface.points.size() - 1));
  }
  return ring;
}

void AddTriangle(Surface& surface, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto& p = surface.points;
  // The length is twice the triangle's area. This drops the empty halves of quads that Join makes
  // where a ring has closed to a tip.
  if (glm::length(glm::cross(p[b] - p[a], p[c] - p[a])) > Tiny) {
    surface.triangles.push_back({a, b, c});
  }
}

// All rings must have the same number of entries. Each quad between two levels is split along the
// diagonal from low[i] to high[next].
void Join(Surface& surface, const std::vector<Ring>& rings) {
  for (std::size_t level = 1; level < rings.size(); ++level) {
    const Ring& low = rings[level - 1];
    const Ring& high = rings[level];
    for (std::size_t i = 0; i < low.size(); ++i) {
      const std::size_t next = (i + 1) % low.size();
      AddTriangle(surface, low[i], low[next], high[next]);
      AddTriangle(surface, low[i], high[next], high[i]);
    }
  }
}

// The ring runs from `across` towards `along`, so the cross product of the two must point along
// the stack for the walls to face outwards.
Ring AddCircle(Surface& surface, Vec3 center, Vec3 across, Vec3 along, int sides) {
  std::vector<Vec3> points;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(sides);
    points.push_back(center + across * std::cos(angle) + along * std::sin(angle));
  }
  return AddRing(surface, points);
}

// Going from z towards x is anticlockwise about +y, so a profile from bottom to top faces
// outwards. The ends are not filled: they close where the radius is 0.
void AddLathe(Surface& surface, const std::vector<Vec4>& profile, int sides, Vec3 scale) {
  std::vector<Ring> rings;
  rings.reserve(profile.size());
  for (const Vec4& point : profile) {
    rings.push_back(
        AddCircle(surface, {0, point.y * scale.y, 0}, {0, 0, point.x * scale.z}, {point.x * scale.x, 0, 0}, sides));
  }
  Join(surface, rings);
}

void AddSphere(Surface& surface, const Shape& shape) {
  // Eight sides give four bands, with rings at heights -1, -0.71, 0, 0.71 and 1 before scaling.
  const int bands = std::max(2, (shape.sides + 1) / 2);
  std::vector<Vec4> profile;
  for (int i = 0; i <= bands; ++i) {
    const float angle = Pi * static_cast<float>(i) / static_cast<float>(bands);
    // The sine of a rounded Pi is not quite zero, so the top radius is set outright to close the
    // pole.
    profile.emplace_back(i == bands ? 0.f : std::sin(angle), -std::cos(angle), 0, 0);
  }
  AddLathe(surface, profile, shape.sides, shape.size / 2.f);
}

// Both ends are closed with a blunt tip.
void AddTube(Surface& surface, const Shape& shape) {
  constexpr float TipLength = 0.6f;  // in radii
  const std::vector<Vec4>& path = shape.points;
  // The path needs at least two points: the heading comes from the neighbours, and the heights
  // divide by `last`.
  const std::size_t last = path.size() - 1;
  std::vector<Ring> rings;
  Vec3 across{1, 0, 0};
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec3 center{path[i]};
    const float radius = path[i].w;
    const Vec3 heading = glm::normalize(Vec3(path[std::min(i + 1, last)] - path[i ? i - 1 : 0]));
    // When `across` nearly lies along the heading, too little of it would be left to normalize, so
    // its components are rotated. For a path that sets out along x, (1, 0, 0) becomes (0, 1, 0).
    if (std::abs(glm::dot(across, heading)) > 0.99f) across = {across.z, across.x, across.y};
    // Carrying `across` on from ring to ring, less its part along the heading, keeps the tube from
    // twisting between them.
    across = glm::normalize(across - heading * glm::dot(across, heading));
    const auto addRing = [&](float offset, float size) {
      rings.push_back(AddCircle(surface, center + heading * offset, across * size, glm::cross(heading, across) * size,
                                shape.sides));
      // Resizing gives just the newly added points this share of the path. A tip thus gets the
      // height of its end, and Tessellate finds the heights already filled.
      surface.heights.resize(surface.points.size(), static_cast<float>(i) / static_cast<float>(last));
    };
    // A tip is a ring of size 0, set 0.6 radii beyond the end. An end of radius 0 is a point
    // already and needs none.
    if (i == 0 && radius > 0) addRing(-TipLength * radius, 0);
    addRing(0, radius);
    if (i == last && radius > 0) addRing(TipLength * radius, 0);
  }
  Join(surface, rings);
}

// An ear is a corner that does not turn inwards and whose triangle holds no other remaining point.
// Points equal to one of its corners do not count, as a polygon may repeat a point, like the face
// in AddBox. Straight corners pass too; AddTriangle then drops their empty triangle.
bool IsEar(const Polygon& polygon, const Ring& remaining, Surface::Triangle corner) {
  const Vec2 a = polygon[corner[0]], b = polygon[corner[1]], c = polygon[corner[2]];
  const auto isInside = [&](std::uint32_t i) {
    const Vec2& p = polygon[i];
    return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
           Cross(a - c, p - c) >= 0;
  };
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(remaining, isInside);
}

// Fills an anticlockwise polygon, which may be concave, by clipping its ears.
void Fill(Surface& surface, const Polygon& polygon, const Ring& ring, bool facesBack) {
  Ring remaining;
  for (std::uint32_t i = 0; i < polygon.size(); ++i) remaining.push_back(i);
  // `polygon` serves the flat tests and `ring` gives the matching surface points, so both must be
  // in the same order. The loop also ends when a whole pass finds no ear, leaving the rest
  // unfilled.
  for (std::size_t at = 0; remaining.size() >= 3 && at < remaining.size();) {
    const std::size_t count = remaining.size();
    Surface::Triangle corner{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
    if (!IsEar(polygon, remaining, corner)) {
      ++at;
      continue;
    }
    // Swapping two corners turns the triangle over to face -z.
    if (facesBack) std::swap(corner[0], corner[2]);
    AddTriangle(surface, ring[corner[0]], ring[corner[1]], ring[corner[2]]);
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
    // Clipping an ear changes its neighbours' corners, so the search starts again.
    at = 0;
  }
}

Ring AddPolygon(Surface& surface, const Polygon& polygon, float z) {
  std::vector<Vec3> points;
  for (const Vec2& point : polygon) points.emplace_back(point, z);
  return AddRing(surface, points);
}

Polygon Anticlockwise(const std::vector<Vec4>& points) {
  Polygon polygon(points.begin(), points.end());
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    // The sum is twice the signed area and is negative for a clockwise polygon: the unit square
    // (0, 0), (0, 1), (1, 1), (1, 0) gives -2 and is reversed.
    area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  }
  if (area < 0) std::ranges::reverse(polygon);
  return polygon;
}

Polygon Inset(const Polygon& polygon, float distance) {
  Polygon inset;
  for (std::size_t i = 0, count = polygon.size(); i < count; ++i) {
    const Vec2 in = glm::normalize(polygon[i] - polygon[(i + count - 1) % count]);
    const Vec2 out = glm::normalize(polygon[(i + 1) % count] - polygon[i]);
    // Turned a quarter to the left, the mitre points into an anticlockwise polygon and moves both
    // edges in by `distance`. At a square corner with edges (1, 0) and (0, 1) it is (1, 1), so the
    // point moves by (-1, 1) times the distance. The floor of 0.2 limits the spike at a very sharp
    // corner.
    const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.2f);
    inset.push_back(polygon[i] + Vec2(-mitre.y, mitre.x) * distance);
  }
  return inset;
}

// A solid whose sides follow `rim` and narrow over `bevel` to `face` at the front and the back.
void AddSlab(Surface& surface, const Polygon& rim, const Polygon& face, float depth, float bevel) {
  // `rim` and `face` must have matching points in the same order. Rings go from back to front:
  // depth 1 and bevel 0.1 put them at -0.5, -0.4, 0.4 and 0.5. Once the bevel reaches half the
  // depth, the shoulder is 0 and a single rim ring stays in the middle.
  const float half = depth / 2;
  const float shoulder = std::max(half - bevel, 0.f);
  std::vector<Ring> rings{AddPolygon(surface, face, -half)};
  if (bevel > 0) rings.push_back(AddPolygon(surface, rim, -shoulder));
  if (bevel > 0 && shoulder > 0) rings.push_back(AddPolygon(surface, rim, shoulder));
  rings.push_back(AddPolygon(surface, face, half));
  Join(surface, rings);
  Fill(surface, face, rings.front(), true);
  Fill(surface, face, rings.back(), false);
}

void AddBox(Surface& surface, const Shape& shape) {
  const float x = shape.size.x / 2, y = shape.size.y / 2;
  const float u = x - shape.bevel, v = y - shape.bevel;
  // The rim is an octagon with its corners cut, while the face is a rectangle that names each
  // corner twice. That gives both eight entries to join, and each cut edge narrows to one corner
  // of the face.
  AddSlab(surface, {{u, -y}, {x, -v}, {x, v}, {u, y}, {-u, y}, {-x, v}, {-x, -v}, {-u, -y}},
          {{u, -v}, {u, -v}, {u, v}, {u, v}, {-u, v}, {-u, v}, {-u, -v}, {-u, -v}}, shape.size.z, shape.bevel);
}

void AddGrid(Surface& surface, const Shape& shape) {
  const auto columns = static_cast<std::uint32_t>(shape.sides);
  // Rows are chosen to keep cells nearly square: 10 by 4 with 5 columns gives 2 rows.
  const auto rows = static_cast<std::uint32_t>(std::ceil(static_cast<float>(columns) * shape.size.z / shape.size.x));
  for (std::uint32_t row = 0; row <= rows; ++row) {
    for (std::uint32_t column = 0; column <= columns; ++column) {
      const Vec2 share = Vec2(column, row) / Vec2(columns, rows) - 0.5f;
      surface.points.emplace_back(share.x * shape.size.x, 0, share.y * shape.size.z);
      if (row == 0 || column == 0) continue;
      // Indices are counted from 0, so the grid must be the first thing in the surface. A cell is
      // added once its far corner exists, by which time its other three points do too.
      const std::uint32_t corner = row * (columns + 1) + column;
      const std::uint32_t below = corner - columns - 1;
      AddTriangle(surface, corner, below, below - 1);
      AddTriangle(surface, corner, below - 1, corner - 1);
    }
  }
}

void AddShape(Surface& surface, const Shape& shape) {
  switch (shape.kind) {
    case ShapeKind::Box: return AddBox(surface, shape);
    case ShapeKind::Sphere: return AddSphere(surface, shape);
    case ShapeKind::Lathe: return AddLathe(surface, shape.points, shape.sides, Vec3(1));
    case ShapeKind::Tube: return AddTube(surface, shape);
    case ShapeKind::Grid: return AddGrid(surface, shape);
    case ShapeKind::Prism: {
      const Polygon rim = Anticlockwise(shape.points);
      return AddSlab(surface, rim, Inset(rim, shape.bevel), shape.size.z, shape.bevel);
    }
    case ShapeKind::Plate: {
      const Polygon polygon = Anticlockwise(shape.points);
      return Fill(surface, polygon, AddPolygon(surface, polygon, 0), false);
    }
  }
}

void MeasureHeights(Surface& surface) {
  const auto [low, high] = std::ranges::minmax(surface.points, {}, [](Vec3 p) { return p.y; });
  for (const Vec3& point : surface.points) {
    // The floor avoids a division by zero on level shapes, whose points all get height 0.
    surface.heights.push_back((point.y - low.y) / std::max(high.y - low.y, Tiny));
  }
}

}  // namespace

Surface Tessellate(const Shape& shape) {
  Surface surface;
  AddShape(surface, shape);
  // Heights are measured before the transform, so they follow the shape's own y axis however it is
  // placed.
  if (surface.heights.empty()) MeasureHeights(surface);
  for (Vec3& point : surface.points) point = Vec3(shape.transform * Vec4(point, 1));
  // The transform may have squashed a face to a line, which has no normal.
  std::erase_if(surface.triangles, [&p = surface.points](const Surface::Triangle& t) {
    // Tiny is not the limit here, so a shape scaled down very small keeps its triangles. Points
    // are left in place, as the indices and heights refer to them by position.
    return !std::isnormal(glm::length(glm::cross(p[t[1]] - p[t[0]], p[t[2]] - p[t[0]])));
  });
  // A mirroring transform turns every triangle inside out, and swapping two corners turns it back.
  if (glm::determinant(shape.transform) < 0) {
    for (Surface::Triangle& triangle : surface.triangles) std::swap(triangle[1], triangle[2]);
  }
  return surface;
}

}  // namespace engine
