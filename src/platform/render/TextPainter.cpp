/*
 * Lays a text out once for its rectangle, then walks a pen along the lines and fills one polygon
 * for each glyph patch found. The outline, when visible, is a whole pass of its own before the
 * letters, so that they lie over it. Both passes share the layout, which keeps them in line.
 */
#include "platform/render/TextPainter.h"

#include "platform/render/TextLayout.h"

namespace platform {
namespace {

using engine::TextAlign;

// In ems. An outline that is heavier below makes the letters stand up from what is behind them.
constexpr float OutlineDrop = 0.025f;

void PaintLetters(const Brush& brush, const TextLayout& layout, Rect rect, TextAlign align, Color color,
                  bool outlined) {
  PatchCache& patches = brush.plane->patches;
  const Font& font = patches.GetFont();
  const float em = layout.fontSize;
  const Vec2 scale = brush.PixelsPerUnit();
  // The larger scale decides, so a picture stretched along one axis still asks for glyphs fine
  // enough for that axis.
  const float pixelsPerEm = em * std::max(scale.x, scale.y);
  const float side = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
  const float linesAbove = static_cast<float>(layout.lines.size() - 1) / 2;
  // The pen starts on the first baseline and moves down. With three lines `linesAbove` is 1, so it
  // starts 1.12 ems above the middle line, whose capitals are centred by the half cap height.
  Vec2 pen(0, rect.Center().y + em * (linesAbove * TextLayout::LineHeight - font.CapHeight() / 2));
  if (outlined) pen.y -= OutlineDrop * em;

  for (const TextLayout::Line& line : layout.lines) {
    pen.x = rect.min.x + (rect.Size().x - line.width * em) * side;
    for (const char32_t letter : line.letters) {
      if (const Patch* glyph = patches.OfGlyph(letter, pixelsPerEm, outlined)) {
        const Rect place{pen + glyph->bounds.min * em, pen + glyph->bounds.max * em};
        Polygon polygon(place, glyph->source);
        const Vec2 pixels = place.Size() * scale;
        if (IsWorthTrimming(*glyph, pixels.x * pixels.y)) polygon.KeepWithin(place, glyph->reach);
        brush.Fill(polygon, color);
      }
      // A letter without a patch still takes up its advance, as it did when the line was measured.
      pen.x += font.Advance(letter) * em;
    }
    pen.y -= TextLayout::LineHeight * em;
  }
}

}  // namespace

void PaintText(const Brush& brush, std::string_view text, Rect rect, const TextStyle& style) {
  // The layout divides by the font size, so a size of zero must not get past here.
  if (text.empty() || style.color.a <= 0 || style.fontSize <= 0 || !brush.Reaches(rect)) return;
  const TextLayout layout = LayOutText(brush.plane->patches.GetFont(), text, style.fontSize, rect.Size(), style.wraps);
  if (style.outlineColor.a > 0) {
    // It shows through letters that are fading, so it fades faster than they do.
    const float alpha = style.outlineColor.a * style.color.a * style.color.a * brush.opacity;
    // With letters at alpha 0.5, an opaque outline gets 0.25 times the brush's opacity.
    PaintLetters(brush, layout, rect, style.align, style.outlineColor.WithAlpha(alpha), true);
  }
  PaintLetters(brush, layout, rect, style.align, style.color, false);
}

}  // namespace platform
