// The choreography of the four kinds that help the wall: each pops up and flies into a gauge. A kind gives it one row.
#pragma once

#include "game/items/kinds/ThrownItem.h"

namespace game {

enum class Gauge { Armor, Health };

struct WallKind {
  ThrowStyle style;
  Gauge gauge = Gauge::Armor;  // Armor gains the item's power; health, that percentage of its maximum.
  float speed = 100;           // World units a second; a short flight is slower.
};

class WallItem : public ThrownItem {
 public:
  using ThrownItem::Use;
  void Use(PlayerController& player, float delay, float spinPower, int jackPotCount) override;

 protected:
  explicit WallItem(const WallKind& kind) : ThrownItem(kind.style), _kind(kind) {}

 private:
  void PopUp(const Projectile& projectile) override;
  static void Fly(const WallKind& kind, const Projectile& projectile);
  static void Arrive(Gauge gauge, const Projectile& projectile);

  WallKind _kind;
};

}  // namespace game
