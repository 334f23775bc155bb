#include "game/battle/CameraController.h"

namespace game {

void CameraController::SwitchCamera(bool isPlaying) {
  _isPlaying = isPlaying;
  if (isShaking) return;  // The shake's end takes the camera there.
  const CameraMode& mode = isPlaying ? playScreen : slotScreen;
  const float delay = isPlaying ? 0 : 3;
  Tween::KillAll(GetTransform());
  Tween::Move(GetTransform(), mode.position, mode.duration).SetDelay(delay);
  Tween::Rotate(GetTransform(), mode.rotation, mode.duration).SetDelay(delay);
}

void CameraController::CameraShake(float duration, float magnitude) {
  shakeDuration = duration;
  shakeMagnitude = magnitude;
  isShaking = true;
  Shake();
}

// About the pose where the shake finds the camera, which after a lost battle is the battle pose. A move that was under
// way or still to come waits for the shake's end, so that the two never fight.
Task CameraController::Shake() {
  Tween::KillAll(GetTransform());
  const Vec3 centre = GetTransform().Position();
  while (isShaking && shakingElapsedTime < shakeDuration) {
    Random& random = World::Current().SharedRandom();
    const Vec3 offset{random.Range(-1, 1), random.Range(-1, 1), 0};
    GetTransform().SetPosition(centre + offset * shakeMagnitude);
    shakingElapsedTime += World::Current().DeltaTime();
    co_await NextFrame();
  }
  if (isShaking) {
    shakingElapsedTime = 0;
    shakeDuration = 0;
    isShaking = false;
  }
  SwitchCamera(_isPlaying);
}

Vec3 NearPlanePointOver(const Transform& target) {
  const Camera& camera = *Camera::Main();
  const Vec2 onScreen = camera.WorldToScreenPoint(target.Position());
  return camera.ScreenToWorldPoint({onScreen, camera.nearClipPlane});
}

}  // namespace game
