// Presses and releases the spin button's two layers and its label, and refills the rim that counts down a spin.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class SpinButtonAnimation : public Component {
 public:
  // The materials of both draw the rim.
  Ref<Image> buttonDown;
  Ref<Image> buttonUp;
  Ref<RectTransform> spinText;

  // Anchored positions and sizes: at rest, half pressed and fully pressed.
  Vec3 buttonUpStartPosition{0, 18.84002f, 0};
  Vec3 buttonUpHalfPosition{0, 9, 0};
  Vec3 buttonUpEndPosition{0, -17.11982f, 0};
  Vec3 buttonDownStartPosition{0, 0, 0};
  Vec3 buttonDownHalfPosition{0, -7.705583f, 0};
  Vec3 buttonDownEndPosition{0, -17.97992f, 0};
  Vec2 buttonDownStartSize{493.19f, 190.5f};
  Vec2 buttonDownHaftSize{493.19f, 190.5f};
  Vec2 buttonDownEndSize{493.19f, 154.54f};
  Vec3 textStartPosition{0, 27.09975f, 0};
  Vec3 textHalfPosition{0, 16.82547f, 0};
  Vec3 textEndPosition{0, -8.860088f, 0};

  float duration = 0.25f;      // Of the full press.
  float halfDuration = 0.15f;  // Of the half press and the release.

  // The full press of an accepted spin.
  void Holdd();
  // The half press of a refused one. It gives way to a full press that is running.
  void Half();
  void ReleaseButton(float delay);
  void RefillImage(float time, float delay);

 private:
  struct Pose {
    Vec3 buttonUp;
    Vec3 buttonDown;
    Vec2 buttonDownSize;
    Vec3 text;
  };

  void OnStart() override { SetRim(1); }
  // Returns the label's tween, which ends with the others.
  Tween MoveTo(const Pose& pose, float seconds, float delay);
  void SetRim(float share);

  bool _isHolding = false;
};

}  // namespace game
