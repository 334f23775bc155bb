// Sends a draw list to the driver.
#pragma once

#include "platform/render/Atlas.h"
#include "platform/render/DrawList.h"

namespace platform {

class FlatPass {
 public:
  explicit FlatPass(const std::filesystem::path& shaders);

  // On the target in use, of `target`'s size. Returns the number of draw calls.
  int Draw(std::span<const FlatVertex> vertices, const Atlas& atlas, PixelSize target) const;
  int Draw(const DrawList& list, const Atlas& atlas, PixelSize target) const {
    return Draw(list.vertices, atlas, target);
  }

 private:
  GlProgram _program;
  GLint _inward;
  GlVertexArray _layout;
  GlBuffer _vertices;
};

}  // namespace platform
