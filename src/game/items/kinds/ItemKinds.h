// The seventeen kinds. Each has a file of its own name, with its numbers, its impact and its special power.
#pragma once

#include "game/items/kinds/AttackItem.h"
#include "game/items/kinds/WallItem.h"

namespace game {

// Adds no state and no overrides. The constructor hands AttackItem a constant table, whose
// functions do the work.
struct SwordItem final : AttackItem {
  SwordItem();
};

struct AxeItem final : AttackItem {
  AxeItem();
};

struct BowItem final : AttackItem {
  BowItem();
};

struct CrossBowItem final : AttackItem {
  CrossBowItem();
};

struct ShurikenItem final : AttackItem {
  ShurikenItem();
};

struct SpearItem final : AttackItem {
  SpearItem();
};

struct DaggerItem final : AttackItem {
  DaggerItem();
};

struct DynamiteItem final : AttackItem {
  DynamiteItem();
};

struct MolotovItem final : AttackItem {
  MolotovItem();
};

// The bend is the opposite of the visual's x, within limits: at x = 5 the arc gets a width of -3,
// at x = 2 it gets -2.
struct MissleItem final : AttackItem {
  MissleItem();
  // How far its arc may bend sideways.
  static float Normalize(float value) { return glm::clamp(value, -3.0f, 3.0f); }
};

struct BaseballItem final : AttackItem {
  BaseballItem();
};

struct SnowballItem final : AttackItem {
  SnowballItem();
};

// Passes WallItem only a style, a gauge and a speed; the flight and the arrival are the base's.
struct ShieldItem final : WallItem {
  ShieldItem();
};

struct BodyArmorItem final : WallItem {
  BodyArmorItem();
};

struct GloveItem final : WallItem {
  GloveItem();
};

struct HealthPotionItem final : WallItem {
  HealthPotionItem();
};

// Derives from ThrownItem directly, since it needs neither an enemy nor the player, only the
// economy.
class CoinPurseItem final : public ThrownItem {
 public:
  CoinPurseItem();

  using ThrownItem::Use;
  // Without the using-declaration above, this override would hide the other overloads of Use.
  void Use(GamePlayEconomyController& economyController, float delay, float spinPower, int jackPotCount) override;

 private:
  void PopUp(const Projectile& projectile) override;
  // Static, so the callback that starts it holds only a copy of the projectile and does not need
  // the item to be alive.
  static void RiseAndFall(const Projectile& purse);
};

}  // namespace game
