/*
 * Builds the tween that carries a projectile to its enemy. The flyer is first hung under the hit
 * point, so the path can end at local zero and still meet an enemy that moves. The extra motions
 * join the same sequence and take their length from the duration worked out at the start.
 */
#include "game/items/kinds/Flight.h"

#include "game/core/ParabolicPath.h"

namespace game {
namespace {

constexpr float ShortestFlight = 1.2f;  // Seconds.
constexpr Vec3 Lift{0, 4, 0};           // Clears the board before the arc begins.

}  // namespace

// Height does not count. At speed 30, 45 units of ground take 1.5 seconds, while 15 units would
// take 0.5 and are raised to 1.2.
float Arc::Duration(Vec3 from) const { return glm::max(ShortestFlight, GroundDistance(from) / speed); }

Tween Arc::Path(Transform& flyer) const {
  const Vec3 from = flyer.LocalPosition();
  PathOptions options;
  if (facesPath) options.lookAhead = 0.1f;
  return Tween::LocalPath(flyer, CreateParabolicPath(from + Lift, Vec3(0), height, width, points), Duration(from),
                          options);
}

// Attach runs among the initializers, so the flyer already has its position under the hit point
// when the body asks for the path.
Flight::Flight(const Projectile& projectile, Transform& flyer, const Arc& arc)
    : _effects(projectile.effects),
      _duration(arc.Duration(projectile.Attach(flyer, *projectile.enemy))),
      _sequence(Sequence::Create(projectile.effects)) {
  _sequence.Append(arc.Path(flyer)).SetEase(Ease::InSine);
}

// Returns the same object for chaining. On a temporary Flight, the chain must become a Tween
// within the same expression.
const Flight& Flight::Join(Tween motion) const {
  _sequence.Join(motion);
  return *this;
}

const Flight& Flight::Spin(Vec3 degrees) const {
  return Join(
      Tween::LocalRotate(_effects->childVisual, degrees, _duration, RotateMode::FullAngle).SetEase(Ease::Linear));
}

const Flight& Flight::LevelOut() const {
  return Join(Tween::Rotate(_effects->visual, NoRotation, _duration / 2).SetEase(Ease::Linear));
}

// A scale of 1.5 ends at 1. The shortest flight of 1.2 seconds leaves at least 1 second for this.
const Flight& Flight::Shrink() const {
  const float scale = _effects->visual->LocalScale().x / 1.5f;
  return Join(Tween::Scale(_effects->visual, scale, _duration - 0.2f).SetEase(Ease::Linear));
}

}  // namespace game
