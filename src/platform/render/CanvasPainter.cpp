/*
 * Walks a canvas's hierarchy from its root and turns images, labels and quads into triangles on
 * the draw list. A plane fixes how canvas units reach clip space, and a brush carries mask,
 * opacity, greying and placement down the tree. The brush is passed by value, so what an element
 * inherits or changes reaches its descendants and not its siblings. A floating number skips the
 * walk and is painted as text on a plane of its own.
 */
#include "platform/render/CanvasPainter.h"

#include <cmath>

#include "engine/graphics/QuadRenderer.h"
#include "engine/ui/Button.h"
#include "platform/render/ImagePainter.h"
#include "platform/render/TextPainter.h"

namespace platform {
namespace {

using namespace engine;

constexpr float PressedScale = 0.95f;
constexpr float PressedDrop = 6;  // Canvas units.

// Walks one canvas's hierarchy.
class BranchPainter {
 public:
  // The canvas's transform is held by reference, so the canvas has to outlive the walk.
  explicit BranchPainter(const Canvas& canvas)
      : _root(canvas.GetTransform()),
        _unrotate(glm::conjugate(_root.Rotation())),
        _showsQuads(canvas.IsScreenCanvas()) {}

  // `sinking` is what the pressed buttons above this element do to it.
  void Paint(const Transform& element, Brush brush, Placement sinking) {
    const GameObject& object = element.GetObject();
    // Measured against the root, so the root itself has scale 1. The division needs a root whose
    // scale is not zero, which PaintCanvas checks first.
    const Vec3 scale = element.WorldScale() / _root.WorldScale();
    if (!object.IsActive() || scale.x == 0 || scale.y == 0) return;
    const Quat rotation = _unrotate * element.Rotation();
    const Placement own{{Vec2(rotation * Vec3(scale.x, 0, 0)), Vec2(rotation * Vec3(0, scale.y, 0))},
                        Vec2(_root.WorldToLocal(element.Position()))};
    // Computed afresh from the world transform, which knows nothing of presses. A press above
    // therefore arrives through `sinking` alone, applied after the element's own placement because
    // it is in canvas units.
    brush.placement = sinking * own;

    // All components are inherited from before any is painted, so a group listed after an image on
    // the same object still fades that image.
    for (const auto& component : object.Components()) {
      if (component.get() != &element && component->IsLive()) Inherit(*component, brush, sinking);
    }
    // Opacity is only multiplied on the way down, so the whole branch can be left out.
    if (brush.opacity <= 0) return;
    for (const auto& component : object.Components()) {
      if (component.get() != &element && component->IsLive()) PaintComponent(*component, brush);
    }
    for (const Transform* child : element.Children()) Paint(*child, brush, sinking);
  }

 private:
  static void Inherit(const Component& component, Brush& brush, Placement& sinking) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
      brush.opacity *= group->alpha;
    } else if (dynamic_cast<const RectMask*>(&component) != nullptr) {
      const Rect window = brush.Cover(RectTransform::Of(component).LocalRect());
      // Masks intersect, so a nested window can narrow what shows but never widen it.
      brush.mask = {glm::max(brush.mask.min, window.min), glm::min(brush.mask.max, window.max)};
    } else if (const auto* button = dynamic_cast<const Button*>(&component)) {
      brush.greyed = brush.greyed || !button->interactable;
      if (!button->showsPress || !button->IsPressed()) return;
      const Vec2 center = brush.placement(button->GetRect().LocalRect().Center());
      // Shrinks about the button's centre, then drops. With the centre at (100, 40), a point at x
      // 200 moves to 0.95 * 200 + 5 = 195, and the centre's y goes to 38 + 2 - 6 = 34.
      const Placement press{glm::mat2(PressedScale), center * (1 - PressedScale) - Vec2(0, PressedDrop)};
      // Descendants get the press through `sinking`; this element's placement was computed before
      // the press was known, so it is changed as well.
      sinking = press * sinking;
      brush.placement = press * brush.placement;
    }
  }

  void PaintComponent(const Component& component, const Brush& brush) {
    if (const auto* image = dynamic_cast<const Image*>(&component)) {
      PaintImage(brush, *image);
    } else if (const auto* label = dynamic_cast<const Label*>(&component)) {
      PaintText(brush, label->text, label->GetRect().LocalRect(),
                {label->fontSize, label->color, label->outlineColor, label->align, label->wraps});
    } else if (const auto* renderer = dynamic_cast<const QuadRenderer*>(&component); renderer && _showsQuads) {
      _quads.clear();
      renderer->AppendQuads(_quads);
      for (const Quad& quad : _quads) PaintQuad(quad, brush);
    }
  }

  void PaintQuad(const Quad& quad, Brush brush) const {
    const Vec2 size = quad.size / _root.WorldScale().x;
    if (quad.sprite == nullptr || quad.color.a <= 0 || size.x == 0 || size.y == 0) return;
    // Pixels on screen for each unit of the sprite. The larger of the two picks the patch, so the
    // more stretched side decides its detail.
    const Vec2 scale = glm::abs(size) / quad.sprite->size * brush.plane->pixelsPerUnit;
    const Patch* patch = brush.plane->patches.OfParticle(*quad.sprite, std::max(scale.x, scale.y));
    if (patch == nullptr) return;
    // At angle 0 up is (0, 1) and right is (1, 0); at 90 up is (-1, 0) and right is (0, 1), a turn
    // to the left.
    Vec2 up(-std::sin(glm::radians(quad.angle)), std::cos(glm::radians(quad.angle)));
    if (const Vec2 along = Normalized(Vec2(_unrotate * quad.direction));
        quad.facing == Facing::Along && along != Vec2(0)) {
      up = along;
    }
    // A quad's place comes from its world position, so this replaces the element's placement,
    // presses included. Mask and opacity still apply.
    brush.placement = {{Vec2(up.y, -up.x), up}, Vec2(_root.WorldToLocal(quad.position))};
    brush.greyed = false;
    const Rect place{-size / 2.0f, size / 2.0f};
    Polygon polygon(place, patch->source);
    // Uses the placement just set, whose axes have length 1, so this is the plane's own pixel
    // density.
    const Vec2 pixels = glm::abs(size) * brush.PixelsPerUnit();
    if (IsWorthTrimming(*patch, pixels.x * pixels.y)) polygon.KeepWithin(place, patch->reach);
    brush.Fill(polygon, quad.color, quad.additive);
  }

  const Transform& _root;
  Quat _unrotate;
  bool _showsQuads;  // Those on a world canvas are drawn with the world's.
  std::vector<Quad> _quads;
};

// The same places in the picture, but nearer than any model.
Mat4 InFront(Mat4 toClip) {
  constexpr float NearestDepth = -0.99f;
  // Makes the depth row a fixed multiple of the w row, so the division by w gives the same depth
  // at every point while x and y stay as they were.
  for (int column = 0; column < 4; ++column) toClip[column].z = NearestDepth * toClip[column].w;
  return toClip;
}

}  // namespace

void PaintCanvas(const Canvas& canvas, const View& view, PatchCache& patches, DrawList& list) {
  const Transform& root = canvas.GetTransform();
  const Vec3 scale = root.WorldScale();
  if (scale.x == 0 || scale.y == 0) return;
  Plane plane{Mat4(1), view.pixels.y / Canvas::ReferenceSize.y, list, patches};
  // The brush points at the plane, so the changes made to the plane below reach it too.
  Brush brush{.plane = &plane};
  if (canvas.IsScreenCanvas()) {
    // Straight to the picture, so that it never trembles with the camera.
    plane.toClip = InFront(Compose(Vec3(0), NoRotation, {2.0f / Canvas::ReferenceSize, 1}));
    // Half the reference size lands on the clip edge at 1, so this mask is the picture's own
    // border.
    brush.mask = {-Canvas::ReferenceSize / 2.0f, Canvas::ReferenceSize / 2.0f};
  } else {
    plane.toClip = InFront(view.viewToClip * view.worldToView * root.WorldMatrix());
    // The density is taken at the root's depth and used for the whole canvas, even where a tilted
    // one runs nearer or farther.
    plane.pixelsPerUnit = std::abs(scale.y) * view.PixelsPerUnit(view.ToView(root.Position()).z);
  }
  BranchPainter(canvas).Paint(root, brush, {});
}

void PaintFloatingNumber(const FloatingNumber& number, const View& view, PatchCache& patches, DrawList& list) {
  const Vec3 place = view.ToView(number.GetTransform().Position());
  if (place.z < View::NearClip) return;
  // Built in view space without rotation, so the number faces the camera. Its units are the
  // world's, and its density is that at its own depth.
  const Plane plane{InFront(view.viewToClip * Compose(place, NoRotation, Vec3(1))), view.PixelsPerUnit(place.z), list,
                    patches};
  PaintText({.plane = &plane, .opacity = number.Opacity()}, number.Text(), {},
            {number.fontSize * number.Scale(), number.color, number.outlineColor});
}

}  // namespace platform
