// Every definition in the model files, by name, so that one can refer to another in any file.
#pragma once

#include <map>
#include <string>

#include "content/assets/DataNode.h"

namespace engine {
class Resources;
}

namespace content {

struct ModelLibrary {
  static constexpr int DeepestReference = 24;

  std::map<std::string, DataNode> definitions;

  void Add(const DataNode& file) {
    for (const auto& [name, definition] : file.Members()) {
      if (!definitions.emplace(name, definition).second) definition.Fail("is defined twice");
    }
  }

  // `depth` counts the references that led here: a circle of them is an error.
  const DataNode& Follow(const DataNode& reference, int depth = 0) const {
    if (depth > DeepestReference) reference.Fail("refers to itself");
    const auto found = definitions.find(reference.Text());
    if (found == definitions.end()) reference.Fail("no such definition");
    return found->second;
  }
};

// Makes a Model of every definition but the parts. `resources` must hold the palette.
void AddModels(const ModelLibrary& library, engine::Resources& resources);

}  // namespace content
