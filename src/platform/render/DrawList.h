// A frame's textured triangles, back to front. Collecting them takes no GL.
#pragma once

#include <span>
#include <vector>

#include "platform/render/Prelude.h"

namespace platform {

struct FlatVertex {
  Vec4 position;  // In clip space.
  Vec2 source;    // In the atlas.
  Vec4 color;     // As Premultiplied gives it.

  bool operator==(const FlatVertex&) const = default;
};

// Light that only adds is colour with no alpha, so both kinds of blending share a draw call.
inline Vec4 Premultiplied(Color color, float additive = 0) {
  const float alpha = glm::clamp(color.a, 0.0f, 1.0f);
  return {color.r * alpha, color.g * alpha, color.b * alpha, alpha * (1 - additive)};
}

// An upright rectangle that a flat thing covers with colour that lets nothing through, in clip space.
struct OpaqueArea {
  std::size_t end;  // The vertices drawn before its own last one, which it hides there.
  Vec4 low;
  Vec4 high;
};

struct DrawList {
  std::vector<FlatVertex> vertices;
  std::vector<OpaqueArea> opaque;

  void Clear() {
    vertices.clear();
    opaque.clear();
  }

  void AddConvex(std::span<const FlatVertex> corners) {
    for (std::size_t i = 2; i < corners.size(); ++i) {
      vertices.insert(vertices.end(), {corners[0], corners[i - 1], corners[i]});
    }
  }
};

}  // namespace platform
