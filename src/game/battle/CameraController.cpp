#include "game/battle/CameraController.h"

namespace game {

void CameraController::SwitchCamera(bool isPlaying) {
  _isPlaying = isPlaying;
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

Task CameraController::Shake() {
  while (isShaking && shakingElapsedTime < shakeDuration) {
    Random& random = World::Current().SharedRandom();
    const Vec3 offset{random.Range(-1, 1), random.Range(-1, 1), 0};
    GetTransform().SetPosition(playScreen.position + offset * shakeMagnitude);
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
