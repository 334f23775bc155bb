// Sends a draw list to the driver.
#pragma once

#include "platform/render/Atlas.h"
#include "platform/render/DrawList.h"

namespace platform {

class FlatPass {
 public:
  explicit FlatPass(const std::filesystem::path& shaders);

  // Returns the number of draw calls.
  int Draw(std::span<const FlatVertex> vertices, const Atlas& atlas) const;
  int Draw(const DrawList& list, const Atlas& atlas) const { return Draw(list.vertices, atlas); }

 private:
  GlProgram _program;
  GlVertexArray _layout;
  GlBuffer _vertices;
};

}  // namespace platform
