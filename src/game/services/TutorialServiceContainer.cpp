#include "game/services/TutorialServiceContainer.h"

namespace game {
namespace {

constexpr float BobHeight = 50;
constexpr float PulseScale = 1.5f;
constexpr float ScreenMargin = 20;
// From the body's side to where its lower edge is straight enough to carry the arrow.
constexpr float ArrowInset = 110;

Tween BackAndForth(Tween tween, float delay) {
  return tween.SetEase(Ease::InOutSine).SetDelay(delay).SetLoops(Tween::Forever, LoopType::Yoyo);
}

// The hand hangs below its fingertip. Where the screen ends too soon for that, it points from the left or the right.
float HandAngle(Vec2 fingertip, float length) {
  const Vec2 room = fingertip + Canvas::ReferenceSize / 2.0f;
  if (room.y >= length) return 0;
  return room.x >= length ? -125 : 65;
}

}  // namespace

void TutorialServiceContainer::DragAndDropTutorial(Ref<Transform> from, Ref<Transform> target, float delay) {
  if (!ShowCanvas()) return;
  PlaceHand(CanvasPointOf(*from));
  _scaleSequence = Tween::Scale(handImage, 1, 0.5f).SetEase(Ease::InOutSine).SetDelay(delay);
  _sequence = BackAndForth(Tween::LocalMove(handImage, {CanvasPointOf(*target), 0}, 1), delay + 0.5f);
}

void TutorialServiceContainer::ClickTutorial(Ref<Transform> target, float delay, Vec2 offset) {
  if (!ShowCanvas()) return;
  PlaceHand(CanvasPointOf(*target) + offset);
  _scaleSequence = BackAndForth(Tween::Scale(handImage, 1, 0.5f), delay);
  // Being the later of the two, the pulse has the last word from the moment it starts.
  _sequence = BackAndForth(Tween::Scale(handImage, PulseScale, 0.5f), delay + 0.5f);
}

void TutorialServiceContainer::ShowBubbleTutorial(Ref<Transform> target, std::string text, float delay, Vec2 offset) {
  if (!ShowCanvas()) return;
  PlaceBubble(CanvasPointOf(*target) + offset);
  bubbleText->text = std::move(text);
  bubbleBG->SetLocalScale(0);
  bubbleBG->SetAnchoredPosition({0, 0});
  bubblePivot->GetObject().SetActive(true);
  Tween::Scale(bubbleBG, 1, 0.25f).SetEase(Ease::InOutSine).SetDelay(delay);
  BackAndForth(Tween::AnchorPosY(bubbleBG, BobHeight, 0.75f), delay).SetEase(Ease::OutQuad);
}

void TutorialServiceContainer::HideBubbleTutorial() {
  if (!bubblePivot->GetObject().IsActive()) return;
  _bubbleSequence.Kill(true);
  Tween::KillAll(bubbleBG);
  _bubbleSequence = Tween::Scale(bubblePivot, 0, 0.25f).OnComplete(this, [this] {
    bubblePivot->GetObject().SetActive(false);
    bubblePivot->SetLocalScale(1);
  });
}

void TutorialServiceContainer::Kill() {
  _sequence.Kill();
  handImage->GetObject().SetActive(false);
  canvas->GetObject().SetActive(false);
}

bool TutorialServiceContainer::ShowCanvas() {
  _camera = Camera::Main();
  if (!_camera) return false;
  canvas->GetObject().SetActive(true);
  canvas->AttachToCamera(_camera, 80);
  canvas->sortingOrder = 100;
  return true;
}

Vec2 TutorialServiceContainer::CanvasPointOf(const Transform& target) const {
  return Canvas::ScreenToLocalPoint(_camera->WorldToScreenPoint(target.Position()));
}

void TutorialServiceContainer::PlaceHand(Vec2 point) {
  _scaleSequence.Kill(true);
  _sequence.Kill(true);
  handImage->SetLocalScale(0);
  handImage->SetLocalPosition({point, 0});
  handImage->SetLocalRotation(Euler({0, 0, HandAngle(point, -handImage->LocalRect().min.y * PulseScale)}));
  handImage->GetObject().SetActive(true);
}

// The arrow leaves the point only where the body could not otherwise be on screen and above it.
void TutorialServiceContainer::PlaceBubble(Vec2 point) {
  const Vec2 edge = Canvas::ReferenceSize / 2.0f - ScreenMargin;
  const Rect body = bubbleBody->LocalRect();
  const float bodyY = bubbleBody->AnchoredPosition().y;
  point =
      glm::clamp(point, {ArrowInset - edge.x, -edge.y}, {edge.x - ArrowInset, edge.y - BobHeight - bodyY - body.max.y});
  const float bodyX = glm::clamp(point.x, -edge.x - body.min.x, edge.x - body.max.x);
  bubblePivot->SetLocalPosition({point, 0});
  bubbleBody->SetAnchoredPosition({bodyX - point.x, bodyY});
}

}  // namespace game
