// Keeps its object parallel to the screen.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class LookAtCamera : public Component {
 private:
  void OnLateUpdate(float /*dt*/) override {
    if (!_mainCamera) _mainCamera = Camera::Main();
    if (_mainCamera) GetTransform().SetRotation(_mainCamera->GetTransform().Rotation());
  }

  Ref<Camera> _mainCamera;
};

}  // namespace game
