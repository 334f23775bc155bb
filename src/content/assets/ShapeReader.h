// Flattens the tree of nodes in a model's definition into its shapes and tints.
#pragma once

#include <map>
#include <string>

#include "content/assets/ModelLibrary.h"
#include "engine/core/Random.h"
#include "engine/graphics/Model.h"

namespace engine {
class Resources;
}

namespace content {

struct ShapeCopy;

class ShapeReader {
 public:
  // `model` already has its bones. Nodes with an "only" list that lacks `variant` are left out.
  ShapeReader(const ModelLibrary& library, const engine::Resources& palette, std::string variant, engine::Model& model);

  // Gives colours further names, such as "skin", for the whole model.
  void NameColors(const DataNode& names);
  void Read(const DataNode& definition);

 private:
  // What a node hands down to the nodes inside it.
  struct Style {
    engine::Shape shape;
    float shade = 1;
    std::map<std::string, engine::Color> colors;
  };

  struct Group {
    std::vector<engine::Shape> shapes;
    std::vector<engine::Tint> tints;
  };

  // `user` is the node whose "use" led here; its style wins over this node's own.
  Group ReadNode(const DataNode& node, Style style, const DataNode* user, int depth);
  bool IsLeftOut(const DataNode& node) const;
  void Restyle(const DataNode& node, Style& style) const;
  engine::Color ReadColor(const DataNode& name, const Style& style) const;
  void AddCopy(const Group& original, const ShapeCopy& copy, Group& target) const;
  int OppositeBone(int bone) const;

  const ModelLibrary& _library;
  const engine::Resources& _palette;
  std::string _variant;
  engine::Model& _model;
  Style _rootStyle;
  engine::Random _random{1};
};

}  // namespace content
