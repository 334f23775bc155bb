// The tutorial's overlay: a pointing hand and a speech bubble, on a canvas that outlives the scenes.
#pragma once

#include <string>

#include "game/core/Prelude.h"

namespace game {

// Offsets are in canvas units and delays in seconds. With no main camera, nothing is shown.
class TutorialServiceContainer : public Component {
 public:
  static constexpr std::string_view TemplatePath = "Tutorial/TutorialPrefab";

  Ref<RectTransform> handImage;
  Ref<RectTransform> bubblePivot;
  Ref<Label> bubbleText;
  Ref<RectTransform> bubbleBG;    // Pops up and bobs, with the body and the arrow on it.
  Ref<RectTransform> bubbleBody;  // Slides sideways to stay on screen, while the arrow stays on the target.
  Ref<Canvas> canvas;

  void DragAndDropTutorial(Ref<Transform> from, Ref<Transform> target, float delay);
  void ClickTutorial(Ref<Transform> target, float delay, Vec2 offset);
  void ShowBubbleTutorial(Ref<Transform> target, std::string text, float delay, Vec2 offset);
  void HideBubbleTutorial();
  // Hides the hand and the canvas. A bubble that was not hidden comes back with the next hint.
  void Kill();

 private:
  bool ShowCanvas();
  Vec2 CanvasPointOf(const Transform& target) const;
  void PlaceHand(Vec2 point);
  void PlaceBubble(Vec2 point);

  Ref<Camera> _camera;
  Tween _sequence;  // The hand's movement or pulse.
  Tween _scaleSequence;
  Tween _bubbleSequence;
};

}  // namespace game
