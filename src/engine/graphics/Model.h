// A 3-D model as plain data: simple shapes hung on a few bones, and the clips that move the bones.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

inline constexpr std::size_t MaxBones = 16;

// One matrix for each bone, taking a vertex from its rest place to its posed place in model space.
using BoneMatrices = std::array<Mat4, MaxBones>;

struct Bone {
  std::string name;
  int parent = -1;  // an earlier bone; -1 for the root
  Vec3 pivot{0};    // in model space, at rest
};

enum class ShapeKind {
  Box,     // `size`, with its edges cut by `bevel`
  Sphere,  // an ellipsoid with the diameters `size`
  Lathe,   // `points` are (radius, y), bottom to top, turned about the y axis
  Tube,    // `points` are (x, y, z, radius) along a path: limbs, horns, branches, rings
  Prism,   // `points` are an (x, y) polygon, `size.z` thick; `bevel` narrows both faces
  Plate,   // `points` are an (x, y) polygon with one face, towards +z: eyes, paint, shadows
  Grid,    // level ground of `size.x` by `size.z`, `sides` cells across, to carry tints
};

struct Shape {
  ShapeKind kind = ShapeKind::Box;
  int bone = 0;
  Mat4 transform{1};  // into model space, at rest; it may mirror
  Vec3 size{1};
  std::vector<Vec4> points;
  float bevel = 0;
  int sides = 8;  // around a sphere, a lathe or a tube
  Color color{1, 1, 1, 1};
  Color topColor{1, 1, 1, 1};  // blended in along the shape's y axis, or along a tube's path
  float emissive = 0;          // 0 is lit, 1 ignores the light
  float outline = 0;           // width in model units
  bool faceted = false;
};

// Colour washed over every shape near a point: lamplight, mist, shade.
struct Tint {
  Vec3 center{0};
  Vec3 reach{1};  // distance along each axis at which it has faded out
  Color color{1, 1, 1, 1};
  float strength = 1;  // share of `color` at the centre, 0 to 1
};

struct AnimationKey {
  float time = 0;  // seconds
  Vec3 value{0};
};

// Keys are in order of time and are eased in and out. An empty list leaves the bone at rest.
struct BoneTrack {
  int bone = 0;
  std::vector<AnimationKey> move;
  std::vector<AnimationKey> turn;  // Euler degrees about the bone's pivot
  std::vector<AnimationKey> scale;
};

struct AnimationClip {
  std::string name;
  float duration = 0;  // seconds
  bool loops = false;  // otherwise the last pose is held
  std::vector<BoneTrack> tracks;
};

// A moment of a clip, in seconds from its start. Without a clip it is the rest pose.
struct ClipTime {
  const AnimationClip* clip = nullptr;
  float time = 0;
};

struct Model {
  std::string name;
  std::vector<Bone> bones{Bone{"root"}};
  std::vector<Shape> shapes;
  std::vector<Tint> tints;
  std::vector<AnimationClip> clips;
  Color outlineColor{0, 0, 0, 1};

  const AnimationClip* FindClip(std::string_view clipName) const;

  // The pose at `current`, mixed with the share `previousWeight` (0 to 1) of the one at `previous`.
  // Matrices beyond the model's bones are the identity.
  BoneMatrices Sample(ClipTime current, ClipTime previous = {}, float previousWeight = 0) const;
};

}  // namespace engine
