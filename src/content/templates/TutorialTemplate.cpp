/*
 * Registers a builder that creates the overlay's object tree and stores references to its parts in
 * the container component on the root.
 */
#include "content/templates/TutorialTemplate.h"

#include "content/kit/UiKit.h"
#include "game/services/TutorialServiceContainer.h"

namespace content {
namespace {

// Where the drawing has its fingertip, as a share of its rectangle.
constexpr Vec2 Fingertip{54.0f / 280, 1 - 20.0f / 320};
// The arrow is 90 high and reaches 26 into the body.
constexpr float BodyAboveTip = 64;

void BuildBubble(TutorialServiceContainer& overlay) {
  overlay.bubblePivot = Hidden(AddRect(overlay, "BubblePivot", {}));
  overlay.bubbleBG = AddRect(*overlay.bubblePivot, "Bubble", {});
  // Both images have their pivot at the bottom, so the body spans 64 to 334 above the bubble's
  // origin while the arrow's tip stays on it: moving the pivot moves the tip.
  Image& body =
      AddImage(*overlay.bubbleBG, "ui/bubble", {.at = {0, BodyAboveTip}, .size = {940, 270}, .pivot = Anchor::Bottom});
  AddImage(*overlay.bubbleBG, "ui/bubbleArrow", {.pivot = Anchor::Bottom});
  overlay.bubbleBody = body.GetRect();
  overlay.bubbleText = AddParagraph(body, "", 72, Stretch({50, 35}, {0, 6}));
}

TutorialServiceContainer& BuildOverlay(Ref<Transform> parent) {
  GameObject& root = Hidden(RectTransform::Create("Tutorial", parent)).GetObject();
  auto& overlay = root.AddComponent<TutorialServiceContainer>();
  overlay.canvas = root.AddComponent<Canvas>();
  BuildBubble(overlay);
  // At this size the pivot lies about 40 from the left edge and 225 above the bottom, so
  // positioning the hand places its fingertip.
  overlay.handImage = Hidden(AddImage(overlay, "ui/hand", {.size = {210, 240}, .pivot = Fingertip})).GetRect();
  return overlay;
}

}  // namespace

void AddTutorialTemplate(Resources& resources) {
  resources.Add(std::string(TutorialServiceContainer::TemplatePath),
                Template<TutorialServiceContainer>("Tutorial", BuildOverlay));
}

}  // namespace content
