/*
 * Handles the moments when a projectile's parts change their place in the scene: hiding, bursting,
 * and hanging under an enemy. A part under an enemy can be destroyed with it, so Attach adds a
 * guard that then discards the remaining effects.
 */
#include "game/items/kinds/Projectile.h"

namespace game {
namespace {

class DiscardOnLoss : public Component {
 public:
  explicit DiscardOnLoss(Ref<ItemVisualEffects> effects) : _effects(effects) {}

 private:
  void OnDestroy() override {
    // The effects may already be gone, or may be on their way out themselves; neither case needs
    // another discard.
    if (_effects && !_effects->GetObject().IsDestroyPending()) _effects->DestroyVisualEffects();
  }

  Ref<ItemVisualEffects> _effects;
};

}  // namespace

void Projectile::HideChild() const {
  effects->PlayTrail(false);
  Child().GetObject().SetActive(false);
}

void Projectile::BurstAt(Vec3 position) const {
  Visual().SetParent(nullptr);
  Visual().SetRotation(NoRotation);
  effects->HitEffect(position, false);
}

Vec3 Projectile::Attach(Transform& part, const BaseEnemyController& target) const {
  GameObject& object = part.GetObject();
  // A part can be attached several times, as in a ricochet, but one guard is enough.
  if (!object.GetComponent<DiscardOnLoss>()) object.AddComponent<DiscardOnLoss>(effects);
  part.SetParent(target.hitTargetTransform);
  return part.LocalPosition();
}

}  // namespace game
