/*
 * Flies a snowball from a screen icon to the pivot, then plays the impact and runs the caller's
 * action. Initialize starts all the tweens, and the end of the path triggers the landing.
 */
#include "game/battle/SlowSnowController.h"

#include <algorithm>

#include "game/battle/CameraController.h"
#include "game/core/ParabolicPath.h"
#include "game/services/ISoundService.h"

namespace game {
namespace {

void PlayIfSoundIsOn(const AudioSource& source) {
  if (Resolve<ISoundService>()->IsSoundEnabled()) source.Play();
}

}  // namespace

void SlowSnowController::Initialize(const RectTransform& rect, Transform& scenePivot, std::function<void()> action) {
  Transform& transform = GetTransform();
  transform.SetPosition(GetStartingPosition(rect));
  transform.SetParent(scenePivot);
  Tween::DelayedCall(this, 0.2f, [this] { PlayIfSoundIsOn(*trailSound); });

  // Read after the parenting, so it is relative to the pivot and its length is the distance to
  // fly. At 500 units the flight takes 2 seconds; below 300 the minimum of 1.2 applies.
  const Vec3 start = transform.LocalPosition();
  const float seconds = std::max(1.2f, glm::length(start) / 250);
  Tween::LocalRotate(child, {0, 0, 1800}, seconds, RotateMode::FullAngle);
  // Growth waits for the second half of the flight and ends with it.
  Tween::Scale(child, 1, seconds / 2).SetDelay(seconds / 2);
  Tween::LocalPath(transform, CreateParabolicPath(start, Vec3(0), 10, 10, 40), seconds)
      .SetEase(Ease::InSine)
      .OnComplete(this, [this, action = std::move(action)] {
        Land();
        // An empty function would throw here, so callers must pass a real one.
        action();
      });
}

Vec3 SlowSnowController::GetStartingPosition(const RectTransform& rect) { return NearPlanePointOver(rect); }

void SlowSnowController::Land() {
  PlayIfSoundIsOn(*hitSound);
  child->GetObject().SetActive(false);
  hitParticle->Play();
  hitAreaParticle->Play();
}

}  // namespace game
