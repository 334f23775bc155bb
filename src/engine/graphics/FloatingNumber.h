// A number that pops up at a world point, facing the camera, drifts upwards, fades, and destroys its object.
#pragma once

#include <string>

#include "engine/scene/Listed.h"

namespace engine {

// Drawn over the world, and under the screen canvases. Numbers that land together are summed, and so many are shown
// at once that the oldest make room for the new: beyond that, more would only cover each other.
class FloatingNumber : public Listed<FloatingNumber> {
 public:
  // Beyond this many of the latest numbers, the older ones fade out early.
  static constexpr std::size_t MostShown = 96;

  Color color = White;
  Color outlineColor{0, 0, 0, 1};
  float fontSize = 5;     // World units.
  float rise = 8;         // World units, over its life.
  float lifetime = 0.9f;  // Seconds.

  // A number of the same look that popped up on that spot a moment ago takes the value in, and this one's object is
  // destroyed. It costs the same however many numbers are shown.
  void Show(Vec3 position, float value);

  // Empty while it has not been shown, and for one that went into another.
  const std::string& Text() const { return _text; }
  // The present size and opacity, as factors of `fontSize` and of the colours.
  float Scale() const;
  float Opacity() const;

 private:
  struct Crowd;

  void OnSimulate(float dt) override;
  int LineBeside(const Crowd& crowd, glm::ivec3 cell, int first) const;
  bool IsNew() const;
  bool CanTakeIn(const FloatingNumber& other) const;
  void FadeEarly();

  std::string _text;
  float _value = 0;
  Vec3 _origin{0};
  Vec3 _drift{0};
  int _line = 0;  // Of those it may rise to.
  float _age = 0;
  float _end = 1e9f;  // The age at which it has faded out, if that comes before its lifetime.
};

}  // namespace engine
