// The choreography of the twelve kinds that attack: release, pop-up, flight and impact. A kind gives it one row.
#pragma once

#include <optional>

#include "game/items/kinds/ThrownItem.h"

namespace game {

struct AttackKind {
  ThrowStyle style;
  bool spreads = true;  // A jackpot's further projectiles go to other enemies.

  // The pop-up: it is prepared, grows, may pause, and may turn to its aim (in degrees).
  void (*prepare)(const Projectile&) = nullptr;
  bool pauses = false;
  std::optional<Vec3> aimRotation;

  // What is switched on at the launch.
  bool trail = true;
  bool particles = true;
  // Starts the flight, at whose end the impact comes. The enemy exists in both, though it may have died.
  Tween (*launch)(const Projectile&) = nullptr;
  // Discards the projectile, or starts a special power that will. A kind without one stays at the board and shoots,
  // and the item's next use does not stop it.
  void (*impact)(const Projectile&) = nullptr;
};

class AttackItem : public ThrownItem {
 public:
  using ThrownItem::Use;
  void Use(PlayerController& playerController, BaseEnemyController& enemy, float delay, float spinPower,
           int jackPotCount) override;

 protected:
  // `kind` is a constant of the kind's file.
  explicit AttackItem(const AttackKind& kind) : ThrownItem(kind.style), _kind(kind) {}

 private:
  void PopUp(const Projectile& projectile) override;
  static void Launch(const AttackKind& kind, const Projectile& projectile);

  const AttackKind& _kind;
};

}  // namespace game
