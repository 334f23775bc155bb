/*
 * Takes a use of an item from the call to the pop-up of its copies. BeginUse stops what the last
 * use left running and makes the projectiles, the derived class fills in their target, and
 * ReleaseAll starts a delayed task for each, which ends in PopUp. Kinds report their flight
 * through TrackFlight, so that the next BeginUse can stop it. The later steps are static and work
 * on the projectile, since the item may be gone by then.
 */
#include "game/items/kinds/ThrownItem.h"

#include "game/items/kinds/ProjectileTally.h"

namespace game {

void ThrownItem::Initialize(const ItemScriptableData& itemData, int itemLevel, Ref<ISoundService> soundService) {
  BaseItem::Initialize(itemData, itemLevel, soundService);
  _hitSound = &Load<AudioClip>(_style.hitSound);
  _trailSound = &Load<AudioClip>(_style.trailSound);
}

std::vector<Projectile> ThrownItem::BeginUse(float spinPower, int jackPotCount) {
  auto& tally = World::Current().Get<ProjectileTally>();
  tally.thrown += jackPotCount;
  // Adds 0, 1 or 2. It has to be counted before the kills, after which neither tween would be
  // active.
  tally.stopped += int{_scaleSequence.IsActive()} + int{_hitTargetSequence.IsActive()};
  _scaleSequence.Kill();
  _hitTargetSequence.Kill();

  std::vector<Projectile> projectiles;
  for (const Ref<ItemVisualEffects>& effects : GetVisualEffects(jackPotCount)) {
    projectiles.push_back({
        .effects = effects,
        .item = this,
        .data = activeData,
        .spinPower = spinPower,
        .isSpecial = IsSpecialPowerTriggered(),
        .soundService = SoundService,
        .hitSound = _hitSound,
        .trailSound = _trailSound,
    });
  }
  return projectiles;
}

void ThrownItem::ReleaseAll(const std::vector<Projectile>& projectiles, int jackPotCount) {
  // A single copy starts at once; a jackpot of three starts its copies after 650, 850 and 1050
  // milliseconds.
  std::chrono::milliseconds wait = jackPotCount == 1 ? 0ms : 650ms;
  for (const Projectile& projectile : projectiles) {
    ReleaseAfter(*projectile.effects, projectile, wait);
    wait += 200ms;
  }
}

Task ThrownItem::ReleaseAfter(ItemVisualEffects& effects, Projectile projectile, Seconds wait) {
  co_await Delay(wait);
  const Ref<ThrownItem> item = projectile.item;
  // Either may have disappeared during the wait. The projectile is then discarded here, as no
  // later stage will run to do it.
  if (!item || !effects.visual) {
    projectile.Discard();
    co_return;
  }
  effects.ResetVisual(*item->Rect, Euler(item->_style.targetRotation));
  item->PopUp(projectile);
}

Sequence ThrownItem::Grow(const Projectile& projectile) {
  return Sequence::Create(projectile.effects).Append(Tween::Scale(projectile.Visual(), 1, PopUpStep));
}

// There is room for one flight. In a jackpot each copy that takes off replaces the one before, and
// the next use stops just the last.
void ThrownItem::TrackFlight(const Projectile& projectile, Tween flight) {
  if (projectile.item) projectile.item->_hitTargetSequence = flight;
}

Tween ThrownItem::Tumble(const Projectile& projectile, float seconds) {
  Random& random = World::Current().SharedRandom();
  const int direction = random.Next(0, 2) == 0 ? -1 : 1;
  const int degrees = direction * random.Next(120, 200);
  return Tween::LocalRotate(projectile.Child(), Vec3(0, degrees, 0), seconds, RotateMode::Relative);
}

void ThrownItem::PutAway(const Projectile& projectile) {
  projectile.HideVisual();
  projectile.Visual().SetParent(nullptr);
  projectile.effects->PlayProjectile(false);
  projectile.Discard();
}

}  // namespace game
