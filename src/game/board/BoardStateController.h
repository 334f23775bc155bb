// Slides the board panel out of sight for a battle, and back after it.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class BoardStateController : public Component {
 public:
  Ref<RectTransform> rectTransform;  // The board panel.

  // Out at once; back after three seconds.
  void ChangeGamePlayState(bool isPlaying);
  // For trying the slide by hand: each call sends the panel the other way.
  void Test();

 private:
  void Slide(bool away, float delay);

  Tween _sequence;
  bool _test = false;
};

}  // namespace game
