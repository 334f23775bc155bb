// The transform of an interface element: a rectangle that is anchored in its parent's rectangle.
#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

// Anchors and pivot are shares of a rectangle, (0, 0) at its bottom left, and all three start at the centre.
// The local origin is the pivot. Under a parent that has no rectangle, anchored and local position are the same.
class RectTransform : public Transform {
 public:
  RectTransform() { UseAnchor(); }

  // Creates a scene object that has one.
  static RectTransform& Create(std::string name, Ref<Transform> parent = {});
  // Throws std::bad_cast when the component's object has a plain transform.
  static RectTransform& Of(const Component& component);

  // The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return Offset(); }
  Vec3 AnchoredPosition3D() const { return Offset(); }
  void SetAnchoredPosition(Vec2 position) { SetOffset({position, Offset().z}); }
  void SetAnchoredPosition3D(Vec3 position) { SetOffset(position); }

  // The size beyond what the anchors span: the size itself while they coincide.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 size);

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  // All three keep the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }
  void SetPivot(Vec2 pivot);

  Vec2 Size() const { return LocalRect().Size(); }
  Rect LocalRect() const;

 private:
  Vec3 AnchorPoint() const override;
  Rect ParentRect() const;

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{0};
};

}  // namespace engine
