/*
 * Ages the trail's points, drops those that have outlived the lifetime and, while emitting, adds
 * one wherever the object has moved far enough.
 */
#include "engine/graphics/TrailRenderer.h"

namespace engine {
namespace {

constexpr float ShortestSegment = 0.05f;  // World units; a shorter one has no clear direction.

}  // namespace

void TrailRenderer::OnLateUpdate(float dt) {
  for (Point& point : _points) point.age += dt;
  while (!_points.empty() && _points.front().age >= lifetime) _points.pop_front();
  if (emitting) {
    const Vec3 position = GetTransform().Position();
    // After a pause the next point opens a new strip, so the gap is not bridged.
    const bool isStart = !_wasEmitting || _points.empty();
    if (isStart || glm::distance(position, _points.back().position) >= ShortestSegment) {
      _points.push_back({position, 0, isStart});
    }
  }
  _wasEmitting = emitting;
}

void TrailRenderer::OnDisable() {
  Listed::OnDisable();
  _points.clear();
}

}  // namespace engine
