// A ribbon along the way that its object has come, which narrows and fades towards its old end.
#pragma once

#include <deque>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Listed.h"

namespace engine {

class TrailRenderer : public Listed<TrailRenderer> {
 public:
  struct Point {
    Vec3 position;
    float age;     // Seconds.
    bool isStart;  // Not joined to the point before it.
  };

  const Sprite* sprite = nullptr;  // Its width runs along the ribbon.
  Color color = White;
  float additive = 0;
  float width = 1;        // World units, at the young end.
  float lifetime = 0.3f;  // Seconds.
  bool emitting = true;

  // Oldest first.
  const std::deque<Point>& Points() const { return _points; }

 private:
  void OnLateUpdate(float dt) override;
  void OnDisable() override;

  std::deque<Point> _points;
  bool _wasEmitting = false;
};

}  // namespace engine
