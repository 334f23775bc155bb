// What all seventeen kinds share: a use releases copies of the level's visual, which pop up in front of the item.
#pragma once

#include "game/items/BaseItem.h"
#include "game/items/kinds/Projectile.h"

namespace game {

struct ThrowStyle {
  Vec3 targetRotation;  // Degrees: how it stands when it pops up.
  std::string_view hitSound;
  std::string_view trailSound = "Items/TrailSound";
};

class ThrownItem : public BaseItem {
 public:
  // Seconds for the growth, and for each turn or pause that follows it.
  static constexpr float PopUpStep = 0.2f;

  void Initialize(const ItemScriptableData& itemData, int itemLevel, Ref<ISoundService> soundService) override;

 protected:
  explicit ThrownItem(const ThrowStyle& style) : _style(style) {}

  // Stops the latest projectile where it is, and makes the new ones, still without a target.
  std::vector<Projectile> BeginUse(float spinPower, int jackPotCount);
  // One after another, and later inside a jackpot, so that its banner comes first.
  static void ReleaseAll(const std::vector<Projectile>& projectiles, int jackPotCount);
  // The visual stands in front of the item, at scale 0.
  virtual void PopUp(const Projectile& projectile) = 0;

  static Sequence Grow(const Projectile& projectile);
  // Makes it the flight that the item's next use stops.
  static void TrackFlight(const Projectile& projectile, Tween flight);
  // Of the child visual: by 120 to 199 degrees, either way round.
  static Tween Tumble(const Projectile& projectile, float seconds);
  // Hides it, leaves it in the world and discards it.
  static void PutAway(const Projectile& projectile);

  Tween _scaleSequence;  // The pop-up that the next use stops.

 private:
  static Task ReleaseAfter(ItemVisualEffects& effects, Projectile projectile, Seconds wait);

  ThrowStyle _style;
  Tween _hitTargetSequence;
  const AudioClip* _hitSound = nullptr;
  const AudioClip* _trailSound = nullptr;
};

}  // namespace game
