// A perspective camera that looks along its forward axis and fills the portrait screen.
#pragma once

#include "engine/scene/Listed.h"

namespace engine {

// A screen point is (x, y) from the bottom left of ScreenSize, with z the depth along the forward axis.
class Camera : public Listed<Camera> {
 public:
  float fieldOfView = 60;   // Vertical, in degrees.
  float nearClipPlane = 1;  // For the game's own use: drawing clips much nearer than this.
  Color backgroundColor{0, 0, 0, 1};

  // The first live camera, or none.
  static Ref<Camera> Main();

  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;
  // Width and height of what is seen at that depth, in world units.
  Vec2 ViewSize(float depth) const;
};

}  // namespace engine
