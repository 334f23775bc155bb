// Sits on the camera: moves it between the board and the battle, and shakes it.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class CameraController : public Component {
 public:
  struct CameraMode {
    float duration = 1;  // Seconds that the move into this pose takes.
    Quat rotation = NoRotation;
    Vec3 position{0};
  };

  CameraMode slotScreen;
  CameraMode playScreen;
  bool isShaking = false;
  float shakingElapsedTime = 0;
  float shakeDuration = 0;
  float shakeMagnitude = 0;  // World units.

  // To the battle pose at once, or to the board pose after three seconds. During a shake, once it is over.
  void SwitchCamera(bool isPlaying);
  // About where the camera stands, the battle pose after a lost battle. Afterwards it goes to the pose that was asked
  // for last.
  void CameraShake(float duration, float magnitude);

 private:
  Task Shake();

  bool _isPlaying = true;
};

// The point on the main camera's near plane that covers `target` on the screen.
Vec3 NearPlanePointOver(const Transform& target);

}  // namespace game
