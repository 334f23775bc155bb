/*
 * Tabulates the curve's length at evenly spaced samples, so that PointAt can look up a share of
 * the length and turn it back into a position for Curve.
 */
#include "engine/tween/Path.h"

#include <algorithm>

namespace engine {

Path::Path(std::vector<Vec3> points, int resolution)
    : _points(std::move(points)), _resolution(static_cast<float>(std::max(resolution, 1))) {
  // Drops equal neighbours only; a path may still return to an earlier point.
  _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
  const std::size_t samples = (_points.size() - 1) * static_cast<std::size_t>(_resolution);
  _lengths.reserve(samples + 1);
  _lengths.push_back(0);
  Vec3 previous = _points.front();
  for (std::size_t i = 1; i <= samples; ++i) {
    const Vec3 next = Curve(static_cast<float>(i) / _resolution);
    _lengths.push_back(_lengths.back() + glm::distance(previous, next));
    previous = next;
  }
}

Vec3 Path::PointAt(float share) const {
  const float length = std::max(share, 0.0f) * _lengths.back();
  const auto after = std::ranges::upper_bound(_lengths, length);
  // Reached at the end of the path, and for a single point, whose only length is 0.
  if (after == _lengths.end()) return _points.back();
  const auto before = after - 1;
  // With lengths 0, 2, 6 and length 3, the sample is 1 + (3 - 2) / 4 = 1.25. The bound is strictly
  // greater, so the divisor is not 0.
  const float sample = static_cast<float>(before - _lengths.begin()) + (length - *before) / (*after - *before);
  return Curve(sample / _resolution);
}

Vec3 Path::Curve(float position) const {
  // The last position belongs to the last segment: with three points, position 2 gives i = 1 and t
  // = 1.
  const std::size_t i = std::min(static_cast<std::size_t>(position), _points.size() - 2);
  const float t = position - static_cast<float>(i);
  const Vec3 from = _points[i];
  const Vec3 to = _points[i + 1];
  // At either end the curve goes on straight.
  const Vec3 leaving = i > 0 ? (to - _points[i - 1]) / 2.0f : to - from;
  const Vec3 arriving = i + 2 < _points.size() ? (_points[i + 2] - from) / 2.0f : to - from;
  const Vec3 step = to - from;
  return from + t * (leaving + t * (3.0f * step - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * step)));
}

}  // namespace engine
