// The bar that fills as a wave's enemies arrive, with the reward chest at its end.
#pragma once

#include "engine/ui/Slider.h"
#include "game/core/Prelude.h"

namespace game {

class WaveProgressUI : public Component {
 public:
  Ref<Slider> progressFillBar;
  Ref<Image> glowImage;  // Behind the chest, while the bar is full.
  Ref<Image> chestImage;

  // At a fifth of the bar a second.
  void SetProgressBar(float target);
  void ResetProgressBar();

 private:
  void ShowFull();

  Tween _progressTween;
};

}  // namespace game
