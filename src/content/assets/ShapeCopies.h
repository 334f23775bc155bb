// Where a node of a model file stands, and how often: its placement, repeats and random variation.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Random;
}

namespace content {

class DataNode;

struct ShapeCopy {
  engine::Mat4 transform{1};
  float shade = 1;  // multiplies the colours
  bool mirrored = false;
};

std::vector<ShapeCopy> ReadCopies(const DataNode& node, engine::Random& random);

}  // namespace content
