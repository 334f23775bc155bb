#include "platform/render/EffectPainter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/Polygon.h"

namespace platform {
namespace {

using namespace engine;

// A ground quad sorts as if it lay this deep, which puts it first.
constexpr float GroundDepth = 2 * View::FarClip;
// In world units, the most that a standing quad is brought forward so that the ground does not cut it.
constexpr float LongestLift = 8;
// The area of an octagon of radius 1 over that of the square of side 2, and the fewest pixels saved by cutting a hole
// out of a sprite, which takes some twenty more triangles.
constexpr float HoleShare = 0.7071f;
constexpr float LeastHole = 4000;

// Ground quads whose centres round to the same multiple of this many world units lie on one place.
constexpr float SamePlace = 0.01f;

// Folds each covering ground quad into the next one that lies on the same place with the same sprite, size, angle and
// colour, by giving that one the alpha of both. Fire bottles thrown at one enemy again and again would otherwise lay
// a dozen copies of their burning stain over one another.
void FoldStacked(std::vector<Quad>& quads) {
  struct Place {
    const Sprite* sprite;
    std::array<long, 3> cell;
    std::array<float, 6> look;  // Size, angle and colour.
    auto operator<=>(const Place&) const = default;
  };
  std::map<Place, std::size_t> latest;
  for (std::size_t i = 0; i < quads.size(); ++i) {
    Quad& quad = quads[i];
    if (quad.facing != Facing::Ground || quad.additive != 0 || quad.color.a <= 0) continue;
    const auto cellOf = [](float at) { return std::lround(at / SamePlace); };
    const Place place{quad.sprite,
                      {cellOf(quad.position.x), cellOf(quad.position.y), cellOf(quad.position.z)},
                      {quad.size.x, quad.size.y, quad.angle, quad.color.r, quad.color.g, quad.color.b}};
    const auto [found, isNew] = latest.try_emplace(place, i);
    if (isNew) continue;
    Quad& earlier = quads[found->second];
    quad.color.a = 1 - (1 - quad.color.a) * (1 - earlier.color.a);
    earlier.color.a = 0;
    found->second = i;
  }
}

// The quad's own right and up, in view space, one unit long.
std::pair<Vec3, Vec3> AxesOf(const Quad& quad, const View& view) {
  Vec3 right(1, 0, 0);
  Vec3 up(0, 1, 0);
  if (quad.facing == Facing::Ground) {
    right = view.worldToView[0];
    up = view.worldToView[2];
  } else if (quad.facing == Facing::Along) {
    const Vec2 along = Normalized(Vec2(view.worldToView * Vec4(quad.direction, 0)));
    if (along != Vec2(0)) return {{along.y, -along.x, 0}, {along, 0}};
  }
  const float sine = std::sin(glm::radians(quad.angle));
  const float cosine = std::cos(glm::radians(quad.angle));
  return {right * cosine + up * sine, up * cosine - right * sine};
}

}  // namespace

void EffectPainter::Collect(const View& view, std::span<Canvas* const> screenCanvases, PatchCache& patches) {
  _quads.clear();
  _sheets.clear();
  _turns.clear();
  _painted = 0;
  for (const QuadRenderer* renderer : QuadRenderer::AllLive()) {
    const auto holdsIt = [&](const Canvas* canvas) {
      return renderer->GetTransform().IsWithin(canvas->GetTransform());
    };
    if (std::ranges::none_of(screenCanvases, holdsIt)) renderer->AppendQuads(_quads);
  }
  FoldStacked(_quads);
  for (const Quad& quad : _quads) AddQuad(quad, view, patches);
  for (const TrailRenderer* trail : TrailRenderer::AllLive()) AddTrail(*trail, view, patches);
  std::ranges::stable_sort(_turns, std::greater(), &Turn::depth);
}

void EffectPainter::PaintBeyond(float depth, DrawList& list) {
  for (; _painted < _turns.size() && _turns[_painted].depth > depth; ++_painted) {
    const Sheet& sheet = _sheets[_turns[_painted].sheet];
    list.AddConvex({sheet.corners.data(), sheet.count});
  }
}

void EffectPainter::AddQuad(const Quad& quad, const View& view, PatchCache& patches) {
  const Vec3 center = view.ToView(quad.position);
  const Vec2 half = quad.size / 2.0f;
  const float radius = glm::length(half);
  if (quad.sprite == nullptr || quad.color.a <= 0 || radius <= 0 || !view.Sees(center, radius)) return;
  const Vec2 scale = glm::abs(quad.size) / quad.sprite->size * view.PixelsPerUnit(center.z);
  const Patch* patch = patches.OfParticle(*quad.sprite, std::max(scale.x, scale.y));
  if (patch == nullptr) return;

  // Scaling about the camera changes a quad's depth and not its place in the picture.
  const bool stands = quad.facing != Facing::Ground;
  const float nearer = stands ? 1 - std::min(radius, LongestLift) / std::max(center.z, 2 * LongestLift) : 1;
  const std::pair<Vec3, Vec3> axes = AxesOf(quad, view);
  const Vec4 color = Premultiplied(quad.color, quad.additive);
  // In the quad's own units, with its sides at -1 and 1.
  const Rect place{Vec2(-1), Vec2(1)};
  Polygon polygon(place, patch->source);
  const float pixelsPerUnit = view.PixelsPerUnit(center.z);
  const float pixels = 4 * std::abs(half.x * half.y) * pixelsPerUnit * pixelsPerUnit;
  const float depth = stands ? center.z : GroundDepth;
  const auto sheetOf = [&](const Polygon& shape) {
    Sheet sheet;
    for (const Polygon::Corner& corner : shape.Corners()) {
      if (sheet.count == sheet.corners.size()) break;
      const Vec2 at = corner.position;
      const Vec3 point = center + axes.first * (at.x * half.x) + axes.second * (at.y * half.y);
      sheet.corners[sheet.count++] = FlatVertex{view.viewToClip * Vec4(point * nearer, 1), corner.source, color};
    }
    return sheet;
  };
  if (IsWorthTrimming(*patch, pixels)) polygon.KeepWithin(place, patch->reach);
  const float holeShare = HoleShare * patch->hole * patch->hole;
  if (patch->hole == 0 || pixels * holeShare < LeastHole) {
    Add(sheetOf(polygon), depth);
    return;
  }
  // Around the hole, eight pieces, each beyond one side of an octagon inside it.
  for (int side = 0; side < 8; ++side) {
    const float from = glm::radians(45.0f * static_cast<float>(side));
    const float to = glm::radians(45.0f * static_cast<float>(side + 1));
    const Vec2 first(std::cos(from), std::sin(from));
    const Vec2 last(std::cos(to), std::sin(to));
    const Vec2 outwards = Normalized(first + last);
    Polygon piece = polygon;
    piece.Keep(HalfPlane{{first.y, -first.x}, 0});
    piece.Keep(HalfPlane{{-last.y, last.x}, 0});
    piece.Keep(HalfPlane{-outwards, -patch->hole * glm::dot(first, outwards)});
    if (piece.Corners().size() >= 3) Add(sheetOf(piece), depth);
  }
}

void EffectPainter::AddTrail(const TrailRenderer& trail, const View& view, PatchCache& patches) {
  const auto& points = trail.Points();
  if (trail.sprite == nullptr || points.size() < 2) return;
  const float pixelWidth = trail.width * view.PixelsPerUnit(view.ToView(points.back().position).z);
  const Patch* patch = patches.OfParticle(*trail.sprite, pixelWidth / trail.sprite->size.y);
  if (patch == nullptr) return;

  std::array<FlatVertex, 2> previous;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool isJoined = i > 0 && !points[i].isStart;
    const bool goesOn = i + 1 < points.size() && !points[i + 1].isStart;
    const Vec3 way = points[goesOn ? i + 1 : i].position - points[isJoined ? i - 1 : i].position;
    const Vec3 center = view.ToView(points[i].position);
    const float youth = std::clamp(1 - points[i].age / trail.lifetime, 0.0f, 1.0f);
    const Vec3 across =
        Normalized(glm::cross(center, Vec3(view.worldToView * Vec4(way, 0)))) * (trail.width * youth / 2);
    const float sourceX = Lerp(patch->source.min.x, patch->source.max.x, youth);
    const Vec4 color = Premultiplied(trail.color.WithAlpha(trail.color.a * youth), trail.additive);
    const std::array edge{
        FlatVertex{view.viewToClip * Vec4(center - across, 1), {sourceX, patch->source.min.y}, color},
        FlatVertex{view.viewToClip * Vec4(center + across, 1), {sourceX, patch->source.max.y}, color}};
    if (isJoined && center.z > View::NearClip) Add({{previous[0], edge[0], edge[1], previous[1]}, 4}, center.z);
    previous = edge;
  }
}

void EffectPainter::Add(const Sheet& sheet, float depth) {
  _turns.push_back({depth, _sheets.size()});
  _sheets.push_back(sheet);
}

}  // namespace platform
