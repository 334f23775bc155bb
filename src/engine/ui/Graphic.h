// What a canvas draws: images and labels, as plain state. Each sits on a RectTransform and fills its rectangle.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = White;
  // Takes presses on its rectangle, even while it is transparent, so that nothing behind it gets them.
  bool blocksPointer = false;

  RectTransform& GetRect() const { return RectTransform::Of(*this); }
};

enum class FillMethod {
  Horizontal,  // From the left.
  Vertical,    // From the bottom.
};

// A sprite with a border is nine-sliced; any other is stretched.
class Image : public Graphic {
 public:
  const Sprite* sprite = nullptr;  // With none, nothing is drawn.
  std::shared_ptr<Material> material;
  FillMethod fillMethod = FillMethod::Horizontal;

  // The share that is drawn, kept within 0 to 1.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = amount > 0 ? glm::min(amount, 1.0f) : 0; }

 private:
  float _fillAmount = 1;
};

enum class TextAlign { Left, Center, Right };

// Centred vertically. A text that does not fit its rectangle is drawn smaller, never cut.
class Label : public Graphic {
 public:
  std::string text;
  float fontSize = 64;  // In canvas units; 48 is the least that reads well.
  TextAlign align = TextAlign::Center;
  bool wraps = false;
  Color outlineColor = Clear;  // Fades with the text.
};

}  // namespace engine
