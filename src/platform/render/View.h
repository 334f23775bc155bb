// How the camera sees the world in one frame. View space has the camera at its origin, with z the depth.
#pragma once

#include "engine/scene/Camera.h"
#include "platform/render/Prelude.h"

namespace platform {

struct View {
  static constexpr float NearClip = 5;
  static constexpr float FarClip = 1000;

  View(const engine::Camera& camera, PixelSize pictureSize)
      : worldToView(
            glm::inverse(engine::Compose(camera.GetTransform().Position(), camera.GetTransform().Rotation(), Vec3(1)))),
        viewToClip(0),
        spread(camera.ViewSize(1) / 2.0f),
        pixels(pictureSize) {
    viewToClip[0][0] = 1 / spread.x;
    viewToClip[1][1] = 1 / spread.y;
    viewToClip[2][2] = (FarClip + NearClip) / (FarClip - NearClip);
    viewToClip[2][3] = 1;
    viewToClip[3][2] = -2 * FarClip * NearClip / (FarClip - NearClip);
  }

  Mat4 worldToView;
  Mat4 viewToClip;
  Vec2 spread;  // Half of what is seen at depth 1.
  Vec2 pixels;

  Vec3 ToView(Vec3 worldPoint) const { return worldToView * Vec4(worldPoint, 1); }
  float PixelsPerUnit(float depth) const { return pixels.y / (2 * spread.y * glm::max(depth, NearClip)); }

  // Whether some of a ball in view space may be in the picture.
  bool Sees(Vec3 center, float radius) const {
    const Vec2 beyond = (glm::abs(Vec2(center)) - spread * center.z) / glm::sqrt(1.0f + spread * spread);
    return center.z + radius > NearClip && beyond.x < radius && beyond.y < radius;
  }
};

}  // namespace platform
