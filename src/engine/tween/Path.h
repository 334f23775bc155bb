// A smooth curve through points, travelled at an even speed.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Path {
 public:
  // A Catmull-Rom curve through at least one point, measured at `resolution` samples between each two.
  Path(std::vector<Vec3> points, int resolution);

  // `share` of the curve's length, kept within 0 to 1.
  Vec3 PointAt(float share) const;

 private:
  // Point i lies at `position` i.
  Vec3 Curve(float position) const;

  std::vector<Vec3> _points;
  float _resolution;
  std::vector<float> _lengths;  // From the start to each sample.
};

}  // namespace engine
