// Reads the one field that says which shape a node of a model file is ("box", "tube"...) and its measures.
#pragma once

namespace engine {
struct Shape;
}

namespace content {

class DataNode;

// False, leaving `shape` alone, when the node has no such field. `shape.sides` must be set already.
bool ReadGeometry(const DataNode& node, engine::Shape& shape);

}  // namespace content
