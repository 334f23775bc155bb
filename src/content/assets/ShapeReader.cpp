/*
 * Walks a definition's tree and collects its shapes and tints in flat lists. Style travels down by
 * value, so a node's changes reach its descendants but not its siblings; finished groups travel
 * up, and each level places its copies through AddCopy. NameColors fills the root style and so
 * must run before Read. One random generator serves the whole walk, which makes the variation
 * depend on the order in which nodes are read.
 */
#include "content/assets/ShapeReader.h"

#include <algorithm>

#include "content/assets/ShapeCopies.h"
#include "content/assets/ShapeGeometry.h"
#include "content/assets/SkeletonReader.h"
#include "engine/scene/Resources.h"

namespace content {
namespace {

using engine::Color;
using engine::Shape;
using engine::Tint;

constexpr int MostSides = 64;
constexpr std::size_t MostShapes = 20'000;  // Copies of copies multiply.

// One list serves every sort of node, so a field that has no effect on a given node still passes.
// A new field must be added here before any file can use it.
void CheckFields(const DataNode& node) {
  node.AllowOnly({"box",     "sphere", "lathe",    "tube",         "prism",    "plate",    "disc",    "grid",
                  "depth",   "bevel",  "tint",     "strength",     "use",      "shapes",   "only",    "at",
                  "turn",    "out",    "scale",    "places",       "count",    "step",     "around",  "mirror",
                  "jitter",  "bone",   "color",    "top",          "shade",    "glow",     "outline", "sides",
                  "faceted", "colors", "defaults", "outlineColor", "variants", "skeleton", "bones",   "clips"});
}

void Darken(Shape& shape, float shade) {
  shape.color = shape.color * Color{shade, shade, shade};
  shape.topColor = shape.topColor * Color{shade, shade, shade};
}

}  // namespace

// The library, palette and model are kept by reference and must outlive the reader.
ShapeReader::ShapeReader(const ModelLibrary& library, const engine::Resources& palette, std::string variant,
                         engine::Model& model)
    : _library(library), _palette(palette), _variant(std::move(variant)), _model(model) {}

void ShapeReader::NameColors(const DataNode& names) {
  // The right side is evaluated before the entry is made, so a name defined by itself resolves to
  // the palette's colour.
  for (const auto& [name, color] : names.Members()) _rootStyle.colors[name] = ReadColor(color, _rootStyle);
}

void ShapeReader::Read(const DataNode& definition) {
  Group whole = ReadNode(definition, _rootStyle, nullptr, 0);
  _model.shapes = std::move(whole.shapes);
  _model.tints = std::move(whole.tints);
  // Looks only at the root style and the palette; names from the definition's own "colors" live in
  // ReadNode's copy of the style.
  _model.outlineColor =
      definition.Has("outlineColor") ? ReadColor(definition["outlineColor"], _rootStyle) : _palette.Get<Color>("ink");
}

ShapeReader::Group ShapeReader::ReadNode(const DataNode& node, Style style, const DataNode* user, int depth) {
  CheckFields(node);
  // Leaves before anything is read or drawn, so the whole subtree vanishes for this variant.
  if (IsLeftOut(node)) return {};
  Restyle(node, style);
  // The style handed down already holds the user's settings, but the line above may have
  // overwritten them. If the user says blue and the part says red, the colour goes blue, red,
  // blue.
  if (user != nullptr) Restyle(*user, style);

  Group original;
  if (node.Has("use")) {
    // Only "use" deepens the count, as nesting by "shapes" cannot form a circle.
    original = ReadNode(_library.Follow(node["use"], depth), style, &node, depth + 1);
  } else if (node.Has("shapes")) {
    for (const DataNode& child : node["shapes"].Elements()) {
      AddCopy(ReadNode(child, style, nullptr, depth), ShapeCopy{}, original);
    }
  } else if (node.Has("tint")) {
    original.tints.push_back(
        {engine::Vec3(0), node["tint"].Vector3(), style.shape.color, node["strength"].Float(0, 1)});
  } else if (ReadGeometry(node, style.shape)) {
    Darken(style.shape, style.shade);
    original.shapes.push_back(style.shape);
  } else {
    node.Fail("expected a shape, a tint, \"shapes\" or \"use\"");
  }

  const std::vector<ShapeCopy> copies = ReadCopies(node, _random);
  // Checked before the copying starts: 100 copies of a group of 300 would make 30,000 shapes and
  // are refused.
  if (copies.size() * (original.shapes.size() + original.tints.size()) > MostShapes) node.Fail("makes too many copies");
  Group placed;
  for (const ShapeCopy& copy : copies) AddCopy(original, copy, placed);
  return placed;
}

bool ShapeReader::IsLeftOut(const DataNode& node) const {
  // An empty "only" list matches no variant, so it leaves the node out of them all.
  return node.Has("only") &&
         std::ranges::none_of(node["only"].Elements(), [&](const DataNode& name) { return name.Text() == _variant; });
}

void ShapeReader::Restyle(const DataNode& node, Style& style) const {
  if (node.Has("defaults")) {
    // Unlike the assignment below, emplace keeps a colour that was handed down under the same
    // name. Defaults come first so that "colors" can refer to them.
    for (const auto& [name, color] : node["defaults"].Members()) style.colors.emplace(name, ReadColor(color, style));
  }
  if (node.Has("colors")) {
    for (const auto& [name, color] : node["colors"].Members()) style.colors[name] = ReadColor(color, style);
  }
  Shape& shape = style.shape;
  // Sets both colours, so "top" has to be read afterwards; a node with just "color" drops an
  // inherited top.
  if (node.Has("color")) shape.color = shape.topColor = ReadColor(node["color"], style);
  if (node.Has("top")) shape.topColor = ReadColor(node["top"], style);
  if (node.Has("bone")) shape.bone = ReadBone(node["bone"], _model);
  if (node.Has("sides")) shape.sides = node["sides"].Int(3, MostSides);
  shape.emissive = node.FloatOr("glow", shape.emissive);
  shape.outline = node.FloatOr("outline", shape.outline);
  shape.faceted = node.BoolOr("faceted", shape.faceted);
  // Replaces the inherited shade instead of multiplying it: 0.8 inside 0.5 gives 0.8.
  style.shade = node.FloatOr("shade", style.shade);
}

Color ShapeReader::ReadColor(const DataNode& name, const Style& style) const {
  const std::string text = name.Text();
  if (const auto named = style.colors.find(text); named != style.colors.end()) return named->second;
  const Color* color = _palette.Find<Color>(text);
  if (color == nullptr) name.Fail("no such colour");
  return *color;
}

void ShapeReader::AddCopy(const Group& original, const ShapeCopy& copy, Group& target) const {
  for (Shape shape : original.shapes) {
    // The copy's transform goes on the left, so it acts after those gathered deeper in the tree
    // and moves the group as a whole.
    shape.transform = copy.transform * shape.transform;
    if (copy.mirrored) shape.bone = OppositeBone(shape.bone);
    Darken(shape, copy.shade);
    target.shapes.push_back(std::move(shape));
  }
  for (Tint tint : original.tints) {
    // Only the centre moves; a copy's scale and shade leave the rest of the tint as it was.
    tint.center = copy.transform * engine::Vec4(tint.center, 1);
    target.tints.push_back(tint);
  }
}

// "armL" for "armR"; a bone without such a twin is its own opposite.
int ShapeReader::OppositeBone(int bone) const {
  std::string name = _model.bones[bone].name;
  if (!name.ends_with('R')) return bone;
  name.back() = 'L';
  const auto twin = std::ranges::find(_model.bones, name, &engine::Bone::name);
  return twin == _model.bones.end() ? bone : static_cast<int>(twin - _model.bones.begin());
}

}  // namespace content
