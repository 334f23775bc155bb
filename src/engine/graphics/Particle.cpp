/*
 * Works out how a particle looks at a given age straight from its seed, with nothing carried over
 * between frames. At seeds a generator anew on each call and replays the same draws, from life and
 * launch through to colour. The order of the draws is therefore part of the look: adding or moving
 * one changes the values that later ones get. Launch gives the starting motion, and Fly carries it
 * to the wanted age in closed form.
 */
#include "engine/graphics/Particle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/graphics/ParticleEffect.h"

namespace engine {
namespace {

constexpr Vec3 Up{0, 1, 0};

struct Motion {
  Vec3 position;
  Vec3 velocity;
};

float Draw(ParticleLayer::Range range, Random& random) { return random.Range(range.min, range.max); }

template <class T>
T Sample(const std::vector<T>& keys, float progress) {
  // Three keys at progress 0.75 give place 1.5, halfway between the second and the third. A single
  // key gives place 0 and is blended with itself.
  const float place = progress * static_cast<float>(keys.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

// The unit vector at that angle round the y axis and that height.
Vec3 OnSphere(float radians, float y) {
  const float across = std::sqrt(1 - y * y);
  return {std::cos(radians) * across, y, std::sin(radians) * across};
}

// A point of the shape at radius 1, and the way outwards from it.
Motion PointOf(EmissionShape shape, float turn, Random& random) {
  const float radians = 2 * Pi * turn;
  const float u = random.NextFloat();
  const float v = random.NextFloat();
  const auto radial = [](Vec3 outwards, float distance) { return Motion{outwards * distance, outwards}; };
  switch (shape) {
    // The roots spread points evenly through the volume or area: half the radius holds an eighth
    // of a ball, and cbrt(0.125) is 0.5.
    case EmissionShape::Sphere: return radial(OnSphere(radians, 2 * u - 1), std::cbrt(v));
    case EmissionShape::Dome: return radial(OnSphere(radians, u), std::cbrt(v));
    case EmissionShape::Disc: return radial(OnSphere(radians, 0), std::sqrt(v));
    case EmissionShape::Ring: return radial(OnSphere(radians, 0), 1);
    case EmissionShape::Hoop: return radial({std::cos(radians), std::sin(radians), 0}, 1);
    case EmissionShape::Box: break;
  }
  return {Vec3(turn, u, v) * 2.0f - 1.0f, Up};
}

Vec3 WithinCone(Vec3 axis, float degrees, Random& random) {
  const float radians = random.Range(0, 2 * Pi);
  // Drawing the cosine rather than the angle covers the cap evenly, without crowding at the axis.
  const Vec3 aboutY = OnSphere(radians, random.Range(std::cos(glm::radians(degrees)), 1));
  // The helper vector must not be nearly parallel to the axis, or the cross product would be too
  // short to normalize.
  const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.z) < 0.9f ? Vec3(0, 0, 1) : Up));
  return side * aboutY.x + axis * aboutY.y + glm::cross(axis, side) * aboutY.z;
}

Motion Launch(const ParticleLayer& layer, const Particle& particle, Random& random) {
  const auto [point, outwards] = PointOf(layer.shape, particle.turn, random);
  const Vec3 heading = layer.direction == Vec3(0) ? outwards : WithinCone(layer.direction, layer.spread, random);
  const float speed = Draw(layer.speed, random);
  return {point * particle.extent, heading * speed + Up * Draw(layer.lift, random)};
}

Motion Fly(const ParticleLayer& layer, Motion start, float age) {
  const Vec3 pull = Up * -layer.gravity;
  if (layer.drag <= 0) {
    return {start.position + (start.velocity + pull * (age / 2)) * age, start.velocity + pull * age};
  }
  // With drag, velocity decays towards the one at which drag balances gravity. Gravity 10 and drag
  // 2 give 5 downwards, and after 0.5 s about 37% of the excess is left.
  const Vec3 terminal = pull / layer.drag;
  const Vec3 excess = start.velocity - terminal;
  const float left = std::exp(-layer.drag * age);
  return {start.position + terminal * age + excess * ((1 - left) / layer.drag), terminal + excess * left};
}

}  // namespace

std::optional<Quad> Particle::At(const ParticleLayer& layer, float age) const {
  Random random(seed);
  const float lives = std::max(age, 0.0f) / Draw(layer.life, random);
  if (lives >= 1 && !layer.held) return std::nullopt;
  // A held particle begins its life again: age 5 with a life of 4 is 1.25 lives, so progress is
  // 0.25. Motion, orbit and spin take the whole age and run on.
  const float progress = lives - std::floor(lives);

  const Motion motion = Fly(layer, Launch(layer, *this, random), age);
  const Quat orbit = layer.orbit != 0 ? Euler({0, layer.orbit * age, 0}) : NoRotation;
  const float phase = random.Range(0, 2 * Pi);
  const float swingsPerSecond = random.Range(0.2f, 0.5f);

  Quad quad;
  quad.sprite = layer.sprite;
  quad.facing = layer.facing;
  quad.additive = layer.additive;
  quad.position = layer.offset + orbit * motion.position;
  quad.position.x += layer.sway * std::sin(phase + 2 * Pi * swingsPerSecond * age);
  // A particle at rest has no heading and keeps the quad's default, straight up.
  if (const Vec3 heading = Normalized(orbit * motion.velocity); heading != Vec3(0)) quad.direction = heading;

  const float heightMultiplier = layer.facing == Facing::Along ? sizeMultiplier.z : sizeMultiplier.y;
  quad.size = Vec2(sizeMultiplier.x, heightMultiplier * layer.aspect) * Draw(layer.size, random) *
              Sample(layer.sizeOverLife, progress);
  if (const float tumble = Draw(layer.tumble, random); tumble != 0) {
    constexpr float EdgeWidth = 0.2f;
    // The width stops shrinking at a fifth, so a quad seen edge-on does not vanish.
    quad.size.x *= std::max(std::abs(std::cos(phase + glm::radians(tumble) * age)), EdgeWidth);
  }
  quad.angle = Draw(layer.angle, random);
  quad.angle += Draw(layer.spin, random) * age;

  quad.color = layer.colors[random.NextBits() % layer.colors.size()] * Sample(layer.colorOverLife, progress);
  quad.color.a *= Sample(layer.alphaOverLife, progress);
  return quad;
}

}  // namespace engine
