// Presses and releases the spin button's two layers and its label, and refills the rim that counts down a spin.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class SpinButtonAnimation : public Component {
 public:
  // Anchored positions, and the lower layer's size.
  struct Pose {
    Vec3 buttonUp;
    Vec3 buttonDown;
    Vec2 buttonDownSize;
    Vec3 text;
  };
  static constexpr Pose StartPose{{0, 18.84002f, 0}, {0, 0, 0}, {493.19f, 190.5f}, {0, 27.09975f, 0}};
  static constexpr Pose HalfPose{{0, 9, 0}, {0, -7.705583f, 0}, {493.19f, 190.5f}, {0, 16.82547f, 0}};
  static constexpr Pose EndPose{{0, -17.11982f, 0}, {0, -17.97992f, 0}, {493.19f, 154.54f}, {0, -8.860088f, 0}};

  // The materials of both draw the rim.
  Ref<Image> buttonDown;
  Ref<Image> buttonUp;
  Ref<RectTransform> spinText;
  float duration = 0.25f;      // Of the full press.
  float halfDuration = 0.15f;  // Of the half press and the release.

  // The full press of an accepted spin.
  void Holdd();
  // The half press of a refused one. It gives way to a full press that is running.
  void Half();
  void ReleaseButton(float delay);
  void RefillImage(float time, float delay);

 private:
  void OnStart() override { SetRim(1); }
  // Returns the label's tween, which ends with the others.
  Tween MoveTo(const Pose& pose, float seconds, float delay);
  void SetRim(float share);

  bool _isHolding = false;
};

}  // namespace game
