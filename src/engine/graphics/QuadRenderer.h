// The base of whatever is drawn as loose, unlit sprites: particles, shadows, glows.
#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Listed.h"

namespace engine {

enum class Facing {
  Camera,
  Ground,  // Lies level, and is drawn before the quads that stand.
  Along,   // Faces the camera with the sprite's top towards `direction`.
};

struct Quad {
  const Sprite* sprite = nullptr;
  Vec3 position{0};  // Of its centre, in the world.
  Vec2 size{1};      // In world units.
  float angle = 0;   // Degrees, anticlockwise as seen.
  Color color = White;
  float additive = 0;  // 0 covers what is behind it, 1 only adds light.
  Facing facing = Facing::Camera;
  Vec3 direction{0, 1, 0};
};

// On a screen canvas, its quads are drawn flat on that canvas, in its hierarchy order.
class QuadRenderer : public Listed<QuadRenderer> {
 public:
  virtual void AppendQuads(std::vector<Quad>& quads) const = 0;
};

// One quad that follows its object's position and scale.
class SpriteRenderer : public QuadRenderer {
 public:
  Quad quad;  // Position and size in local units.

  void AppendQuads(std::vector<Quad>& quads) const override {
    Quad& placed = quads.emplace_back(quad);
    placed.position = GetTransform().LocalToWorld(quad.position);
    placed.size *= GetTransform().WorldScale().x;
  }
};

}  // namespace engine
