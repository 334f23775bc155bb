/*
 * Takes a projectile from target choice to impact, with the kind's row filling in the steps. Use
 * gives each projectile its enemy, player and delay before ReleaseAll; PopUp builds the opening
 * sequence, whose completion calls Launch, and Launch starts the flight that ends in the kind's
 * impact.
 */
#include "game/items/kinds/AttackItem.h"

#include "game/battle/PlayerController.h"

namespace game {
namespace {

constexpr float WholeField = 500;  // As a radius.

}  // namespace

void AttackItem::Use(PlayerController& playerController, BaseEnemyController& enemy, float delay, float spinPower,
                     int jackPotCount) {
  std::vector<Projectile> projectiles = BeginUse(spinPower, jackPotCount);

  std::vector<Ref<BaseEnemyController>> targets;
  if (_kind.spreads) targets = GetEnemiesOnRadius(enemy, WholeField, jackPotCount - 1, true);
  targets.emplace(targets.begin(), enemy);
  // Spare projectiles go to the chosen enemy: three projectiles with one other enemy in range get
  // enemy, other, enemy.
  targets.resize(projectiles.size(), enemy);

  for (std::size_t i = 0; i < projectiles.size(); ++i) {
    projectiles[i].enemy = targets[i];
    projectiles[i].player = playerController;
    projectiles[i].delay = delay;
  }
  ReleaseAll(projectiles, jackPotCount);
}

void AttackItem::PopUp(const Projectile& projectile) {
  if (_kind.prepare != nullptr) _kind.prepare(projectile);
  const Sequence popUp = Grow(projectile);
  if (_kind.pauses) popUp.AppendInterval(PopUpStep);
  if (_kind.aimRotation) popUp.Append(Tween::Rotate(projectile.Visual(), Euler(*_kind.aimRotation), PopUpStep));
  // Captures the kind's constant and a copy of the projectile rather than `this`, so the launch
  // does not depend on the item.
  popUp.SetDelay(projectile.delay).OnComplete(projectile.effects, [kind = &_kind, projectile] {
    Launch(*kind, projectile);
  });
  if (_kind.impact != nullptr) _scaleSequence = popUp;
}

void AttackItem::Launch(const AttackKind& kind, const Projectile& projectile) {
  // The enemy may have gone during the pop-up.
  if (!projectile.enemy) {
    PutAway(projectile);
    return;
  }
  projectile.PlayTrailSound();
  projectile.effects->PlayTrail(kind.trail);
  projectile.effects->PlayProjectile(kind.particles);
  const Tween flight = kind.launch(projectile);
  // Without an impact, the kind's launch function must see to discarding the projectile, as the
  // bow's does.
  if (kind.impact == nullptr) return;
  flight.OnComplete(projectile.effects, [impact = kind.impact, projectile] { impact(projectile); });
  TrackFlight(projectile, flight);
}

}  // namespace game
