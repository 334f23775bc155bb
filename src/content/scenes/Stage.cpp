/*
 * Sets up the camera, then a canvas for the board and HUD and a nearer one for the overlay, and
 * divides them into empty rectangles. Each rectangle is made from its parent, so the panel has to
 * exist before the machine, and the machine before the cabinet. The Stage that comes back holds
 * only references to these parts, for the scene's other sections to build on.
 */
#include "content/scenes/Stage.h"

#include "content/kit/UiKit.h"

namespace content {
namespace {

Camera& BuildCamera() {
  auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
  camera.fieldOfView = 48;
  camera.nearClipPlane = 55;
  camera.backgroundColor = Paint("nightDark");
  camera.GetTransform().SetPosition(BoardPose.position);
  camera.GetTransform().SetRotation(Euler(BoardPose.degrees));
  return camera;
}

// The distance places the canvas in front of the camera, and the sorting order ranks it among the
// canvases: the overlay, at 40 and 10, beats the board at 85 and 0.
RectTransform& BuildCanvas(std::string name, Camera& camera, float planeDistance, int sortingOrder) {
  RectTransform& rect = RectTransform::Create(std::move(name));
  auto& canvas = rect.GetObject().AddComponent<Canvas>();
  canvas.AttachToCamera(camera, planeDistance);
  canvas.sortingOrder = sortingOrder;
  return rect;
}

}  // namespace

Stage BuildStage() {
  Camera& camera = BuildCamera();
  // One canvas for board and HUD, so that an item's page, which is added to it last, covers both.
  RectTransform& canvas = BuildCanvas("Canvas", camera, 85, 0);
  AddImage(canvas, "ui/scrim", {.size = {1800, 320}, .anchor = Anchor::Top, .pivot = Anchor::Top});
  RectTransform& panel =
      AddRect(canvas, "BoardPanel", {.size = {1800, 850}, .anchor = Anchor::Bottom, .pivot = Anchor::Bottom});
  RectTransform& machine = AddRect(panel, "SlotMachine", {.at = {0, 600}, .anchor = Anchor::Top});
  RectTransform& cabinet = AddRect(machine, "Cabinet", {.at = {0, 150}, .size = {1020, 850}});
  // Braced initializers run from top to bottom, so this order is also the order of creation: the
  // HUD joins the canvas after the panel and lies over it.
  return {
      .camera = camera,
      .boardPanel = panel,
      .machine = machine,
      .cabinet = cabinet,
      .gauges = AddRect(cabinet, "Gauges", {.size = {880, 130}, .anchor = Anchor::Top, .pivot = Anchor::Bottom}),
      .deck = AddRect(panel, "Deck", {.size = {1800, 300}, .anchor = Anchor::Top, .pivot = Anchor::Bottom}),
      .shelf = AddRect(panel, "Shelf", Stretch()),
      .hud = AddRect(canvas, "Hud", Stretch()),
      .overlay = BuildCanvas("Overlay", camera, 40, 10),
  };
}

}  // namespace content
