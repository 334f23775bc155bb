// The root of a tree of interface elements, and the components that act on a whole branch of one.
#pragma once

#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Sits on a RectTransform. Its branch is drawn in hierarchy order, each element at its place on the canvas plane
// whatever its depth. Canvases do not nest.
class Canvas : public Listed<Canvas> {
 public:
  // A screen canvas's size in its own units.
  static constexpr Vec2 ReferenceSize{1800, 3200};

  // Among screen canvases, a higher one is drawn later and gets the pointer first.
  int sortingOrder = 0;

  // Makes this root object a screen canvas: it fills the camera's view at that depth, and moves with the camera.
  // Without this call it is a world canvas, which stays where its transform is and takes no pointer input.
  void AttachToCamera(Ref<Camera> camera, float planeDistance);
  bool IsScreenCanvas() const { return _planeDistance > 0; }
  // Empty once the camera is gone; the canvas is then neither drawn nor pressed.
  Ref<Camera> GetCamera() const { return _camera; }
  float PlaneDistance() const { return _planeDistance; }

  // The live screen canvases that have a camera, back to front.
  static std::vector<Canvas*> ScreenCanvases();
  // For a screen canvas.
  static Vec2 ScreenToLocalPoint(Vec2 screenPoint) { return (screenPoint / ScreenSize - 0.5f) * ReferenceSize; }

 private:
  Ref<Camera> _camera;
  float _planeDistance = 0;
};

// Multiplies the opacity of its branch.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
};

// Hides whatever part of its branch lies outside its own upright rectangle, from the eye and from the pointer.
class RectMask : public Component {};

}  // namespace engine
