/*
 * Works out an element's rectangle on request; the setters only store values and call Invalidate.
 * LocalRect and AnchorPoint ask ParentRect, which asks the parent's LocalRect, so one query can
 * climb several levels.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& RectTransform::Create(std::string name, Ref<Transform> parent) {
  return static_cast<RectTransform&>(GameObject::Create<RectTransform>(std::move(name), parent).GetTransform());
}

RectTransform& RectTransform::Of(const Component& component) {
  return dynamic_cast<RectTransform&>(component.GetTransform());
}

void RectTransform::SetSizeDelta(Vec2 size) {
  _sizeDelta = size;
  Invalidate();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Invalidate();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Invalidate();
}

Rect RectTransform::LocalRect() const {
  // Coinciding anchors skip the parent. Anchors (0, 0) to (0.4, 1) in a 200 by 20 parent, with no
  // size delta, give 80 by 20.
  const Vec2 size =
      _anchorMin == _anchorMax ? _sizeDelta : _sizeDelta + ParentRect().Size() * (_anchorMax - _anchorMin);
  return {-_pivot * size, (1.0f - _pivot) * size};
}

Vec3 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return {parent.min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot), 0};
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = Parent().Get();
  // The cast relies on IsAnchored being true for a RectTransform alone.
  return parent != nullptr && parent->IsAnchored() ? static_cast<const RectTransform*>(parent)->LocalRect() : Rect{};
}

}  // namespace engine
