/*
 * Carries shapes from an element's units to its plane's, then to clip space, and appends them to
 * the plane's draw list. Fill and NoteOpaque work as a pair: the second stores the list's length
 * as it stands, so it has to follow the fill it describes. The plane pointer starts null and must
 * be set before either is called.
 */
#include "platform/render/Brush.h"

namespace platform {
namespace {

constexpr float GreyedBrightness = 0.85f;

Color Greyed(Color color) {
  const float grey = GreyOf(color.r, color.g, color.b) * GreyedBrightness;
  return {grey, grey, grey, color.a};
}

}  // namespace

Vec2 Brush::PixelsPerUnit() const {
  return Vec2(glm::length(placement.axes[0]), glm::length(placement.axes[1])) * plane->pixelsPerUnit;
}

Rect Brush::Cover(Rect local) const {
  const Vec2 center = placement(local.Center());
  const Vec2 half = local.Size() / 2.0f;
  // A 10 by 4 rectangle turned a quarter has half (5, 2) and reaches (2, 5).
  const Vec2 reach = glm::abs(placement.axes[0] * half.x) + glm::abs(placement.axes[1] * half.y);
  return {center - reach, center + reach};
}

bool Brush::Reaches(Rect local) const {
  const Rect cover = Cover(local);
  return cover.min.x < mask.max.x && cover.max.x > mask.min.x && cover.min.y < mask.max.y && cover.max.y > mask.min.y;
}

void Brush::Fill(Polygon polygon, Color color, float additive) const {
  for (Polygon::Corner& corner : polygon.Corners()) corner.position = placement(corner.position);
  // The mask is in the plane's units, so the corners are placed first.
  polygon.Keep(mask);
  const Vec4 paint = Premultiplied((greyed ? Greyed(color) : color).WithAlpha(color.a * opacity), additive);
  std::array<FlatVertex, Polygon::MostCorners> vertices;
  std::size_t count = 0;
  for (const Polygon::Corner& corner : polygon.Corners()) {
    vertices[count++] = {plane->toClip * Vec4(corner.position, 0, 1), corner.source, paint};
  }
  plane->list.AddConvex({vertices.data(), count});
}

void Brush::NoteOpaque(Rect local) const {
  // The cover of a turned rectangle includes corners that the fill left bare, so it cannot count
  // as hidden.
  if (placement.axes[0].y != 0 || placement.axes[1].x != 0 || opacity < 1) return;
  const Rect cover = Cover(local);
  const Rect kept{glm::max(cover.min, mask.min), glm::min(cover.max, mask.max)};
  if (kept.max.x <= kept.min.x || kept.max.y <= kept.min.y) return;
  plane->list.opaque.push_back(
      {plane->list.vertices.size(), plane->toClip * Vec4(kept.min, 0, 1), plane->toClip * Vec4(kept.max, 0, 1)});
}

}  // namespace platform
