/*
 * Stages, plays and finally removes the parts of one projectile. ResetVisual comes first: it frees
 * the model from its parent and leaves it invisible, with its emitters off, for the caller to grow
 * and launch. The play and hit methods then switch single emitters and quietly skip those that are
 * empty. DestroyVisualEffects ends the object's life.
 */
#include "game/items/ItemVisualEffects.h"

namespace game {
namespace {

constexpr float LiftTowardsCamera = 10;  // World units.

void DestroyPart(Ref<Component> part) {
  if (part) part->GetObject().Destroy();
}

}  // namespace

void ItemVisualEffects::ResetVisual(const RectTransform& target, Quat targetRotation) {
  const Ref<Camera> camera = Camera::Main();
  const Vec2 screenPoint = camera->WorldToScreenPoint(target.Position());
  const float distance = glm::distance(target.Position(), camera->GetTransform().Position());

  visual->SetParent(nullptr);
  // Goes through the screen so that the model covers the same spot as the target, only nearer: a
  // target 50 units from the camera gives a depth of 40.
  visual->SetPosition(camera->ScreenToWorldPoint({screenPoint, distance - LiftTowardsCamera}));
  visual->SetRotation(targetRotation);
  visual->SetLocalScale(0);
  visual->GetObject().SetActive(true);
  if (childVisual) {
    // Undoes a turn, shift or hiding left on the child by earlier use.
    childVisual->SetLocalPosition(Vec3(0));
    childVisual->SetLocalRotation(NoRotation);
    childVisual->GetObject().SetActive(true);
  }
  PlayProjectile(false);
  PlayTrail(false);
}

void ItemVisualEffects::PlayProjectile(bool play) {
  if (!projectileParticle) return;
  if (play) {
    projectileParticle->Play();
  } else {
    projectileParticle->Stop();
  }
}

void ItemVisualEffects::PlayTrail(bool play) {
  for (const Ref<TrailRenderer>& ribbon : trail) {
    if (ribbon) ribbon->emitting = play;
  }
}

void ItemVisualEffects::HitEffect(Vec3 position, bool isSpecial) {
  // A special hit without its own particles shows nothing; it does not fall back to the ordinary
  // ones.
  const Ref<ParticleSystem> particles = isSpecial ? specialHitParticle : hitParticle;
  if (!particles) return;
  particles->GetTransform().SetPosition(position);
  particles->Play();
}

void ItemVisualEffects::HitEffectEmit(Vec3 position, int emitCount) {
  if (!hitParticle) return;
  hitParticle->GetTransform().SetPosition(position);
  hitParticle->Emit(emitCount);
}

void ItemVisualEffects::StopHitEffect() {
  if (hitParticle) hitParticle->Stop();
}

Task ItemVisualEffects::DestroyVisualEffects() {
  co_await Delay(5000ms);
  // Parts are destroyed one by one because `visual` has left this object's hierarchy, and
  // destroying the root alone would leave it in the scene.
  DestroyPart(childVisual);
  DestroyPart(visual);
  for (const Ref<TrailRenderer>& ribbon : trail) DestroyPart(ribbon);
  DestroyPart(hitParticle);
  DestroyPart(specialHitParticle);
  DestroyPart(projectileParticle);
  GetObject().Destroy();
}

}  // namespace game
