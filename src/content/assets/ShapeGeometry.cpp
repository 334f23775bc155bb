/*
 * Translates a node's geometry field into the kind, size, points and bevel of a Shape.
 * ReadGeometry tries the fields in a fixed order and takes the first it finds, so a node with two
 * of them gets the earlier one. Outlines and paths go through ReadPoints, while a disc is computed
 * by Ellipse and becomes a plate.
 */
#include "content/assets/ShapeGeometry.h"

#include <fmt/format.h>

#include <cmath>

#include "content/assets/DataNode.h"
#include "engine/graphics/Model.h"

namespace content {
namespace {

using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float LongestGrid = 20;  // In widths. Its cells are square, so their number grows with this.

std::vector<Vec4> ReadPoints(const DataNode& list, std::size_t numbersEach, std::size_t fewest) {
  std::vector<Vec4> points;
  for (const DataNode& entry : list.Elements()) {
    const std::vector<DataNode> numbers = entry.Elements();
    if (numbers.size() != numbersEach) entry.Fail(fmt::format("expected {} numbers", numbersEach));
    // Numbers that the kind does not use stay 0.
    Vec4 point{0};
    for (std::size_t i = 0; i < numbersEach; ++i) point[static_cast<int>(i)] = numbers[i].Float();
    // Compares the first three numbers only, so two tube points that differ just in the fourth
    // count as a repeat. The last point may equal the first, as only neighbours are compared.
    if (!points.empty() && Vec3(point) == Vec3(points.back())) entry.Fail("repeats the point before it");
    points.push_back(point);
  }
  if (points.size() < fewest) list.Fail(fmt::format("expected at least {} points", fewest));
  return points;
}

std::vector<Vec4> Ellipse(Vec2 size, int sides) {
  std::vector<Vec4> points;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * engine::Pi * static_cast<float>(i) / static_cast<float>(sides);
    // Size is the full width, hence the half. Four sides and size (2, 2) give (0, 1), (1, 0), (0,
    // -1) and (-1, 0).
    points.emplace_back(Vec2(std::sin(angle), std::cos(angle)) * size / 2.f, 0, 0);
  }
  return points;
}

}  // namespace

bool ReadGeometry(const DataNode& node, engine::Shape& shape) {
  if (node.Has("box")) {
    shape.kind = ShapeKind::Box;
    shape.size = node["box"].Vector3();
  } else if (node.Has("sphere")) {
    shape.kind = ShapeKind::Sphere;
    shape.size = node["sphere"].Vector3();
  } else if (node.Has("lathe")) {
    shape.kind = ShapeKind::Lathe;
    shape.points = ReadPoints(node["lathe"], 2, 2);
  } else if (node.Has("tube")) {
    shape.kind = ShapeKind::Tube;
    shape.points = ReadPoints(node["tube"], 4, 2);
  } else if (node.Has("prism")) {
    shape.kind = ShapeKind::Prism;
    shape.points = ReadPoints(node["prism"], 2, 3);
    shape.size.z = node["depth"].Float(0);
  } else if (node.Has("plate")) {
    shape.kind = ShapeKind::Plate;
    shape.points = ReadPoints(node["plate"], 2, 3);
  } else if (node.Has("disc")) {
    shape.kind = ShapeKind::Plate;
    // The one branch that uses shape.sides, which sets how many points the outline gets.
    shape.points = Ellipse(node["disc"].Vector2(), shape.sides);
  } else if (node.Has("grid")) {
    const Vec2 size = node["grid"].Vector2();
    if (size.x <= 0 || size.y <= 0) node["grid"].Fail("expected a width and a length above 0");
    // A grid 2 wide may be up to 40 long.
    if (size.y > size.x * LongestGrid) node["grid"].Fail("is too long for its width");
    shape.kind = ShapeKind::Grid;
    shape.size = {size.x, 0, size.y};
  } else {
    return false;
  }
  // Bevel is not inherited: a node without the field resets it to 0.
  shape.bevel = node.FloatOr("bevel", 0);
  return true;
}

}  // namespace content
