// Keeps a rectangle's top edge out of the screen's notch.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class SafeAreaBehaviour : public Component {
 public:
  bool isInSafeArea = true;
  Ref<RectTransform> safeAreaRect;  // Its own, unless set.

 protected:
  void OnStart() override {
    if (!safeAreaRect) safeAreaRect = RectTransform::Of(*this);
    const float top = World::Current().devices.display.GetSafeArea().max.y;
    if (isInSafeArea) safeAreaRect->SetAnchorMax({1, top / ScreenSize.y});
  }
};

}  // namespace game
