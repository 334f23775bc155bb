// The overlay that explains the wall's gauges and then the paying row. A tap moves it on from each.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class FrameAndHealthBarTutorial : public Component {
 public:
  Ref<Image> frame;  // Around the paying row.
  Ref<Transform> healthBar;
  Ref<Transform> text;  // The prompt to tap.

  // Plays it through, and then runs `action`.
  void Initialize(std::function<void()> action);

 private:
  Task PlayTutorial(std::function<void()> action);
};

}  // namespace game
