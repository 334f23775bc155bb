// A progress bar: stretches a rectangle over a share of its parent's width. The player cannot drag it.
#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

class Slider : public Component {
 public:
  Ref<RectTransform> fillRect;  // Hidden while the value is 0.

  float Value() const { return _value; }
  // Kept within 0 to 1.
  void SetValue(float value) {
    _value = glm::clamp(value, 0.0f, 1.0f);
    fillRect->SetAnchors({0, 0}, {_value, 1});
    fillRect->GetObject().SetActive(_value > 0);
  }

 private:
  void OnCreate() override { SetValue(_value); }

  float _value = 0;
};

}  // namespace engine
