// What a particle system plays, as plain data: layers of like particles, each with its own timing, motion and look.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/graphics/QuadRenderer.h"

namespace engine {

// Where particles are born, and which way is outwards from there.
enum class EmissionShape {
  Sphere,  // Anywhere inside it.
  Dome,    // The upper half of a sphere.
  Disc,    // Level.
  Ring,    // The rim of a disc.
  Hoop,    // An upright ring, which a canvas shows as a circle.
  Box,     // Anywhere inside it; outwards is up.
};

// Times are in seconds, angles in degrees, and lengths in the effect's own units.
struct ParticleLayer {
  static constexpr float Endless = std::numeric_limits<float>::infinity();

  // Each particle draws its own value.
  struct Range {
    float min = 0;
    float max = 0;
  };

  // Births.
  float delay = 0;
  int burst = 0;             // Born together when the delay ends.
  float rate = 0;            // Born each second after that...
  float duration = Endless;  // ...for this long.
  bool prewarmed = false;    // Starts as if it had been running for a whole life.
  bool held = false;         // The burst repeats its life for as long as the system plays, and ends with it.
  Range life{1, 1};

  // Place.
  EmissionShape shape = EmissionShape::Sphere;
  Vec3 extent{0};  // The shape's radius along each axis.
  Vec3 offset{0};
  bool evenlySpaced = false;  // A burst stands at equal angles round its shape.
  bool follows = false;       // Moves with the object, where otherwise it stays behind in the world.
  float scale = 1;            // Of every length.

  // Motion.
  Range speed;
  Vec3 direction{0};  // Of unit length; zero is outwards from the shape.
  float spread = 0;   // The largest angle from `direction`.
  Range lift;         // Added speed, upwards.
  float gravity = 0;  // Downwards.
  float drag = 0;     // Speed falls by a factor of e in 1 / drag seconds.
  float orbit = 0;    // Each second, about the upright axis.
  float sway = 0;     // How far it swings from side to side.

  // Look.
  const Sprite* sprite = nullptr;
  Facing facing = Facing::Camera;  // `Along` points it the way it flies.
  Range size{1, 1};                // Its width.
  float aspect = 1;                // Height over width.
  Range angle;
  Range spin;    // Each second.
  Range tumble;  // Each second, about its own upright axis, like a tossed coin.
  float additive = 0;
  std::vector<Color> colors{White};  // Each particle takes one.

  // Factors over a particle's life, as evenly spaced keys. None is empty.
  std::vector<float> sizeOverLife{1};
  std::vector<float> alphaOverLife{1};
  std::vector<Color> colorOverLife{White};
};

struct ParticleEffect {
  std::string name;
  std::vector<ParticleLayer> layers;  // Back to front.
};

}  // namespace engine
