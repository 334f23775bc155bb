// Turns the files in assets/models into Model resources. docs/models.md describes their format.
#include "content/assets/Loaders.h"
#include "content/assets/ShapeReader.h"
#include "content/assets/SkeletonReader.h"

namespace content {
namespace {

void AddModel(const std::string& name, const std::string& variant, const ModelLibrary& library,
              engine::Resources& resources) {
  const DataNode& definition = library.definitions.at(name);
  engine::Model model{name + variant};
  // Bones come first, because the shape reader looks up bone names in this model while it reads.
  ReadSkeleton(definition, library, model);
  ShapeReader reader(library, resources, variant, model);
  // The variant's colour names must be known before Read, which resolves colours as it goes.
  if (definition.Has("variants")) reader.NameColors(library.Follow(definition["variants"])[variant]);
  reader.Read(definition);
  resources.Add(name + variant, std::move(model));
}

}  // namespace

void AddModels(const ModelLibrary& library, engine::Resources& resources) {
  for (const auto& [name, definition] : library.definitions) {
    // Parts get no model of their own but stay in the library, where references still find them.
    if (name.starts_with("parts/")) continue;
    if (!definition.Has("variants")) {
      AddModel(name, "", library, resources);
      continue;
    }
    // Only the variant's name is used here; AddModel looks its colours up again.
    for (const auto& [variant, colors] : library.Follow(definition["variants"]).Members()) {
      AddModel(name, variant, library, resources);
    }
  }
}

void LoadModels(const std::filesystem::path& assets, engine::Resources& resources) {
  ModelLibrary library;
  // Every file is gathered before the first model is built, since a definition may refer to one in
  // a later file.
  for (const auto& file : ListFiles(assets / "models", ".json")) library.Add(DataNode::Read(file));
  AddModels(library, resources);
}

}  // namespace content
