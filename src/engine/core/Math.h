// Vectors, rotations and colours. Space is left-handed: x right, y up, z forward.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Quat NoRotation{1, 0, 0, 0};

// Straight (not premultiplied) sRGB, each channel 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};

// Exactly `to` when t is 1; t is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from * (1 - t) + to * t;
}

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Along the shorter arc.
Quat Slerp(Quat from, Quat to, float t);

// Degrees, applied about z, then x, then y.
Quat Euler(Vec3 degrees);
// The inverse of Euler: x in -90..90, y and z in -180..180.
Vec3 ToEuler(Quat rotation);

// Turns +z to `forward` and keeps +y as near to `up` as it can. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

// The zero vector when `v` is too short to have a direction.
template <class Vector>
Vector Normalized(Vector v) {
  const float length = glm::length(v);
  return length > 0.00001f ? v / length : Vector(0);
}

// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// The smallest rectangle that holds both.
inline Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

}  // namespace engine
