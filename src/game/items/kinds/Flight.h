// The flight of a projectile into its enemy's hit point, and the motions that may go with it. All of them start
// slowly and speed up towards the hit.
#pragma once

#include "game/items/kinds/Projectile.h"

namespace game {

// In the local units of the hit point.
struct Arc {
  float height = 0;
  float width = 0;
  int points = 40;
  float speed = 30;  // Over the ground, a second; a short flight is slower.
  bool facesPath = false;

  // Both from a position under the hit point.
  float Duration(Vec3 from) const;
  Tween Path(Transform& flyer) const;
};

inline float GroundDistance(Vec3 offset) { return glm::length(Vec2(offset.x, offset.z)); }

class Flight {
 public:
  // Hangs the flyer under the enemy and starts it on its way.
  Flight(const Projectile& projectile, Transform& flyer, const Arc& arc);
  Flight(const Projectile& projectile, const Arc& arc) : Flight(projectile, projectile.Visual(), arc) {}

  float Duration() const { return _duration; }

  const Flight& Join(Tween motion) const;
  // The child visual turns to these angles, all the way and evenly.
  const Flight& Spin(Vec3 degrees) const;
  // The visual comes level with the ground in the first half.
  const Flight& LevelOut() const;
  // The visual loses a third of its size.
  const Flight& Shrink() const;

  operator Tween() const { return _sequence; }

 private:
  Ref<ItemVisualEffects> _effects;
  float _duration;
  Sequence _sequence;
};

}  // namespace game
