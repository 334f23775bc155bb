#include "platform/render/ImagePainter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace platform {
namespace {

using engine::Image;
using engine::Material;
using engine::Sprite;

// The share of its borders that a nine-slice has room for. Both axes shrink alike, so corners stay round.
float BorderShare(const Sprite::Border& border, Vec2 size) {
  const Vec2 borders(border.left + border.right, border.bottom + border.top);
  const Vec2 room = size / glm::max(borders, 0.001f);
  return std::min({room.x, room.y, 1.0f});
}

// The cells of a nine-slice along one axis, in the sprite and in the rectangle.
struct Spans {
  struct Span {
    float fromLow;
    float fromHigh;
    float toLow;
    float toHigh;
  };
  std::array<Span, 3> spans;
  std::size_t count = 0;
};

// Leaves out the empty cells, and joins neighbours that stretch the sprite alike, as the borders and the middle of a
// bar as tall as its sprite do: a cell fewer is two triangles fewer, for the same picture.
Spans SpansOf(const std::array<Vec2, 4>& from, const std::array<Vec2, 4>& to, int axis) {
  Spans kept;
  for (std::size_t i = 0; i < 3; ++i) {
    const Spans::Span next{from[i][axis], from[i + 1][axis], to[i][axis], to[i + 1][axis]};
    if (next.toHigh <= next.toLow) continue;
    if (kept.count > 0) {
      Spans::Span& last = kept.spans[kept.count - 1];
      const float lastStretch = (last.toHigh - last.toLow) * (next.fromHigh - next.fromLow);
      const float nextStretch = (next.toHigh - next.toLow) * (last.fromHigh - last.fromLow);
      if (last.fromHigh == next.fromLow &&
          std::abs(lastStretch - nextStretch) <= 1e-5f * std::max(lastStretch, nextStretch)) {
        last.fromHigh = next.fromHigh;
        last.toHigh = next.toHigh;
        continue;
      }
    }
    kept.spans[kept.count++] = next;
  }
  return kept;
}

// One image's geometry, on which any look of its sprite can be laid.
class Layers {
 public:
  Layers(const Brush& brush, const Image& image, Rect rect) : _brush(brush), _sprite(*image.sprite), _rect(rect) {
    _stretch = _sprite.IsSliced() ? Vec2(BorderShare(_sprite.border, rect.Size())) : rect.Size() / _sprite.size;
    if (image.FillAmount() < 1) {
      const Vec2 axis = image.fillMethod == engine::FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
      _filled = {axis, glm::dot(axis, rect.min + rect.Size() * image.FillAmount())};
    }
  }

  Rect GetRect() const { return _rect; }

  // Gives the patch that it painted with, if any.
  const Patch* Paint(SpriteLook look, Color color, std::initializer_list<HalfPlane> cuts = {}) const {
    const Vec2 scale = _brush.PixelsPerUnit() * _stretch;
    const Patch* patch = _brush.plane->patches.OfSprite(_sprite, std::max(scale.x, scale.y), look);
    if (patch == nullptr) return nullptr;

    // The lines of the grid, in the sprite and in the rectangle. Only a band reaches beyond either.
    const Rect whole = look == SpriteLook::Swollen ? patch->bounds : Rect{Vec2(0), _sprite.size};
    const Vec2 low(_sprite.border.left, _sprite.border.bottom);
    const Vec2 high = _sprite.size - Vec2(_sprite.border.right, _sprite.border.top);
    const auto fromLow = [&](Vec2 point) { return _rect.min + point * _stretch; };
    const auto fromHigh = [&](Vec2 point) { return _rect.max - (_sprite.size - point) * _stretch; };
    const std::array from{whole.min, low, high, whole.max};
    const std::array to{fromLow(whole.min), fromLow(low), fromHigh(high), fromHigh(whole.max)};
    const Spans columns = SpansOf(from, to, 0);
    const Spans rows = SpansOf(from, to, 1);

    for (std::size_t y = 0; y < rows.count; ++y) {
      for (std::size_t x = 0; x < columns.count; ++x) {
        const Spans::Span& across = columns.spans[x];
        const Spans::Span& up = rows.spans[y];
        Polygon cell({{across.toLow, up.toLow}, {across.toHigh, up.toHigh}},
                     {patch->SourceAt({across.fromLow, up.fromLow}), patch->SourceAt({across.fromHigh, up.fromHigh})});
        if (_filled) cell.Keep(*_filled);
        for (const HalfPlane& cut : cuts) cell.Keep(cut);
        _brush.Fill(cell, color);
      }
    }
    return patch;
  }

 private:
  const Brush& _brush;
  const Sprite& _sprite;
  Rect _rect;
  Vec2 _stretch;  // Local units to a unit of the sprite; of its corners, if it is sliced.
  std::optional<HalfPlane> _filled;
};

// Two bands, the narrower on the wider, make a gleam with a bright core.
void PaintShine(const Layers& layers, float location, float alpha) {
  const Vec2 way = glm::normalize(Vec2(1, -0.55f));
  const float reach = glm::dot(layers.GetRect().Size() / 2.0f, glm::abs(way));
  const float halfWidth = 0.2f * reach;
  const float middle = glm::dot(layers.GetRect().Center(), way) + (2 * location - 1) * (reach + halfWidth);
  for (const float half : {halfWidth, halfWidth / 2}) {
    layers.Paint(SpriteLook::Silhouette, engine::White.WithAlpha(0.35f * alpha),
                 {{way, middle + half}, {-way, half - middle}});
  }
}

// A sector is convex only up to half a turn, so the right and the left half are painted apart.
void PaintProgress(const Layers& layers, float progress, Color color) {
  const auto before = [center = layers.GetRect().Center()](float turns) {
    const Vec2 normal(std::cos(2 * engine::Pi * turns), -std::sin(2 * engine::Pi * turns));
    return HalfPlane{normal, glm::dot(center, normal)};
  };
  layers.Paint(SpriteLook::Rim, color, {before(0.5f), before(std::min(progress, 0.5f))});
  if (progress > 0.5f) layers.Paint(SpriteLook::Rim, color, {before(1), before(std::min(progress, 1.0f))});
}

}  // namespace

void PaintImage(const Brush& brush, const Image& image) {
  static constexpr Material Plain;
  const Material& material = image.material ? *image.material : Plain;
  const float alpha = image.color.a * (material.alphaIsOpacity ? material.alpha : 1);
  if (image.sprite == nullptr || alpha <= 0 || image.FillAmount() <= 0) return;
  const Rect rect = image.GetRect().LocalRect();
  if (rect.Size().x <= 0 || rect.Size().y <= 0 || !brush.Reaches(rect)) return;

  const Layers layers(brush, image, rect);
  const Color fade = engine::White.WithAlpha(alpha);
  if (material.outlineColor.a > 0) layers.Paint(SpriteLook::Swollen, material.outlineColor * fade);
  const Patch* patch = layers.Paint(brush.greyed ? SpriteLook::Grey : SpriteLook::Plain, image.color.WithAlpha(alpha));
  if (patch != nullptr && patch->isOpaque && alpha >= 1 && image.FillAmount() >= 1) brush.NoteOpaque(rect);
  if (material.progressColor.a > 0 && material.progressBorder > 0) {
    PaintProgress(layers, material.progressBorder, material.progressColor * fade);
  }
  if (material.shineLocation > 0 && material.shineLocation < 1) PaintShine(layers, material.shineLocation, alpha);
}

}  // namespace platform
