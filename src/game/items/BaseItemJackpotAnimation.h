// An item's icon and its two flourishes: the turning sunburst of a jackpot, and the pop that says "no further level".
#pragma once

#include "game/core/Prelude.h"

namespace game {

class BaseItemJackpotAnimation : public Component {
 public:
  Ref<Image> originalIcon;
  Ref<Image> backgroundOutline;  // Hidden outside a highlight.
  Ref<Label> maxLevelText;       // Hidden outside its pop.

  // Both times are in seconds from now. It replaces a highlight that is still running.
  void Jackpot(float delay, float closeTime, Color targetColor);
  void MaxLevelPopup();

 private:
  void StartHighlight();
  void JackpotFinish(float delay);
  void FinishHighlight();

  Tween _rotationTween;
};

}  // namespace game
