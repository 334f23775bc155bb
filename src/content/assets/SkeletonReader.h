// Reads a model's bones and animation clips.
#pragma once

namespace engine {
struct Model;
}

namespace content {

class DataNode;
struct ModelLibrary;

// Adds those of the definition's "skeleton" first; a clip of its own replaces one of the same name.
void ReadSkeleton(const DataNode& definition, const ModelLibrary& library, engine::Model& model);

// The index of the bone that `name` holds. Throws DataError when the model has none.
int ReadBone(const DataNode& name, const engine::Model& model);

}  // namespace content
