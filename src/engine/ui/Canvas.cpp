/*
 * Fits a canvas to a camera's view and lists such canvases in drawing order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

void Canvas::AttachToCamera(Ref<Camera> camera, float planeDistance) {
  _camera = camera;
  _planeDistance = planeDistance;
  RectTransform& rect = RectTransform::Of(*this);
  rect.Follow(camera->GetTransform());
  rect.SetSizeDelta(ReferenceSize);
  rect.SetLocalPosition({0, 0, planeDistance});
  rect.SetLocalRotation(NoRotation);
  // Height alone sets the scale: a view 32 high gives 0.01 per canvas unit.
  rect.SetLocalScale(camera->ViewSize(planeDistance).y / ReferenceSize.y);
}

std::vector<Canvas*> Canvas::ScreenCanvases() {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : AllLive()) {
    if (canvas->_camera) canvases.push_back(canvas);
  }
  // Stable, so canvases of equal order keep their order in AllLive.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
  return canvases;
}

}  // namespace engine
