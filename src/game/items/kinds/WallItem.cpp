/*
 * Sends projectiles to one of the player's gauges instead of an enemy. Use gives them the player,
 * PopUp hangs the visual under the gauge's pivot and lets it grow, Fly brings it to the pivot, and
 * Arrive credits the player and puts the visual away. The callbacks carry copies of the kind and
 * the projectile, so a flight can finish without its item.
 */
#include "game/items/kinds/WallItem.h"

#include "game/battle/PlayerController.h"
#include "game/core/ParabolicPath.h"

namespace game {
namespace {

constexpr float ShortestFlight = 0.5f;  // Seconds.

}  // namespace

void WallItem::Use(PlayerController& player, float /*delay*/, float spinPower, int jackPotCount) {
  std::vector<Projectile> projectiles = BeginUse(spinPower, jackPotCount);
  for (Projectile& projectile : projectiles) projectile.player = player;
  ReleaseAll(projectiles, jackPotCount);
}

void WallItem::PopUp(const Projectile& projectile) {
  PlayerController& player = *projectile.player;
  // Done before the flight, which reads its start relative to this pivot and ends at local zero.
  projectile.Visual().SetParent(_kind.gauge == Gauge::Armor ? player.GetArmorPivotWorldPosition()
                                                            : player.GetHealthPivotWorldPosition());
  _scaleSequence =
      Grow(projectile).OnComplete(projectile.effects, [kind = _kind, projectile] { Fly(kind, projectile); });
}

void WallItem::Fly(const WallKind& kind, const Projectile& projectile) {
  projectile.PlayTrailSound();
  Transform& visual = projectile.Visual();
  const Vec3 from = visual.LocalPosition();
  // Uses the full distance, height included. At speed 100, 80 units take 0.8 seconds, and anything
  // under 50 takes the shortest time of 0.5.
  const float duration = glm::max(ShortestFlight, glm::length(from) / kind.speed);
  const Tween flight = Sequence::Create(projectile.effects)
                           .Append(Tween::LocalPath(visual, CreateParabolicPath(from, Vec3(0), 7, 0, 40), duration))
                           .Join(Tumble(projectile, duration))
                           .Join(Tween::Scale(visual, 1 / 1.5f, duration));
  flight.OnComplete(projectile.effects, [gauge = kind.gauge, projectile] { Arrive(gauge, projectile); });
  TrackFlight(projectile, flight);
}

void WallItem::Arrive(Gauge gauge, const Projectile& projectile) {
  projectile.PlayHitSound();
  // Drops the fraction, so a power of 12.9 credits 12 and one below 1 credits nothing.
  const float amount = glm::trunc(projectile.Power());
  if (gauge == Gauge::Armor) {
    projectile.player->AddShield(amount);
  } else {
    projectile.player->AddHealPercentage(amount);
  }
  projectile.HideChild();
  PutAway(projectile);
}

}  // namespace game
