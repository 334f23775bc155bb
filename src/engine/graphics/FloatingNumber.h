// A number that pops up at a world point, facing the camera, drifts upwards, fades, and destroys its object.
#pragma once

#include <string>

#include "engine/scene/Listed.h"

namespace engine {

// Drawn over the world, and under the screen canvases.
class FloatingNumber : public Listed<FloatingNumber> {
 public:
  Color color = White;
  Color outlineColor{0, 0, 0, 1};
  float fontSize = 5;     // World units.
  float rise = 8;         // World units, over its life.
  float lifetime = 0.9f;  // Seconds.

  void Show(Vec3 position, float value);

  const std::string& Text() const { return _text; }
  // The present size and opacity, as factors of `fontSize` and of the colours.
  float Scale() const;
  float Opacity() const;

 private:
  void OnSimulate(float dt) override;

  std::string _text;
  Vec3 _origin{0};
  Vec3 _drift{0};
  float _age = 0;
};

}  // namespace engine
