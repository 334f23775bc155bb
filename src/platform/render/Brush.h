// Paints on a plane, in the local units of one element, with what that element inherits from its ancestors.
#pragma once

#include <glm/mat2x2.hpp>

#include "platform/render/DrawList.h"
#include "platform/render/PatchCache.h"
#include "platform/render/Polygon.h"

namespace platform {

// A canvas, or anything else that is flat.
struct Plane {
  Mat4 toClip;
  float pixelsPerUnit;
  DrawList& list;
  PatchCache& patches;
};

// From an element's units to its plane's.
struct Placement {
  glm::mat2 axes{1};
  Vec2 origin{0};

  Vec2 operator()(Vec2 point) const { return axes * point + origin; }
  // `inner` first, then this.
  Placement operator*(const Placement& inner) const { return {axes * inner.axes, (*this)(inner.origin)}; }
};

struct Brush {
  const Plane* plane = nullptr;
  Placement placement;
  Rect mask{Vec2(-1e9f), Vec2(1e9f)};  // In the plane's units.
  float opacity = 1;
  bool greyed = false;

  // Along the element's own x and y.
  Vec2 PixelsPerUnit() const;
  // The upright rectangle on the plane that holds a local one.
  Rect Cover(Rect local) const;
  bool Reaches(Rect local) const;

  void Fill(Polygon polygon, Color color, float additive = 0) const;
  // The local rectangle has just been filled with colour that lets nothing through.
  void NoteOpaque(Rect local) const;
};

}  // namespace platform
