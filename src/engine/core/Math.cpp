/*
 * Converts between Euler angles, quaternions and matrices, with a defined result where a direction
 * degenerates.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Returning `to` itself avoids rounding, so a finished turn compares equal to its target.
Quat Slerp(Quat from, Quat to, float t) { return t == 1 ? to : glm::normalize(glm::slerp(from, to, t)); }

Quat Euler(Vec3 degrees) {
  const Vec3 angle = glm::radians(degrees);
  return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3& right = axes[0];
  const Vec3& up = axes[1];
  const Vec3& forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, y and z turn about one axis: give it all to y.
  if (level < 0.0001f) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
  // Both right.y and up.y carry the factor cos(x), which cancels in atan2; it nears zero at the
  // poles, hence the branch above.
  return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return NoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // With `up` zero or parallel to `forward`, any perpendicular x will do: world x made
  // perpendicular to z, or world z when the view runs nearly along x. Looking along (0, 1, 0) with
  // the default `up` gives x = (1, 0, 0) and y = (0, 0, -1).
  if (x == Vec3(0))
    x = std::abs(z.x) < 0.9f ? Normalized(Vec3(1, 0, 0) - z * z.x) : Normalized(Vec3(0, 0, 1) - z * z.z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
