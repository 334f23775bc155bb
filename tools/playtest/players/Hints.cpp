#include "playtest/players/Hints.h"

#include "game/board/FrameAndHealthBarTutorial.h"
#include "game/board/HowtoPlayUI.h"
#include "playtest/Drag.h"

namespace playtest {
namespace {

// In seconds: long enough for a hand that has only just come to show that it moves, and then to go there and back.
constexpr float GlanceTime = 1.2f;
constexpr float RoundTripTime = 2;
constexpr float StillPixels = 2;

bool IsLegible(const Transform& text) { return text.GetObject().IsActiveInHierarchy() && text.LocalScale().x > 0.9f; }

bool AnswerOverlay(Rig& rig, const Component& overlay, const Transform& prompt) {
  if (!overlay.IsLive()) return false;
  if (IsLegible(prompt)) rig.Tap(ScreenSize / 2.0f);
  return true;
}

// The ends of the fingertip's way. A hand that points stays at one place.
struct Stroke {
  Vec2 low;
  Vec2 high;

  bool Moves() const { return glm::distance(low, high) > StillPixels; }
};

// Gives false if the hand goes away meanwhile.
bool Watch(Rig& rig, Ref<RectTransform> hand, float seconds, Stroke& stroke) {
  return !rig.RunUntil(
      [&] {
        if (!hand->GetObject().IsActiveInHierarchy()) return true;
        const Vec2 tip = ScreenPointOf(*hand);
        if (tip.y < stroke.low.y) stroke.low = tip;
        if (tip.y > stroke.high.y) stroke.high = tip;
        return false;
      },
      seconds);
}

void FollowHand(Rig& rig, Ref<RectTransform> hand) {
  Stroke stroke{ScreenPointOf(*hand), ScreenPointOf(*hand)};
  if (!Watch(rig, hand, GlanceTime, stroke)) return;
  if (!stroke.Moves()) return rig.Tap(stroke.low);
  if (!Watch(rig, hand, RoundTripTime, stroke)) return;

  // The tray is below the machine.
  const Ref<GameObject> touched = Pointer::ReceiverAt(stroke.low);
  if (const Ref<BaseItem> item = touched ? touched->GetComponent<BaseItem>() : nullptr)
    DragItem(rig, *item, stroke.high);
}

}  // namespace

bool FollowHints(Rig& rig, const GameView& game) {
  const HowtoPlayUI& cards = *game.board->howtoPlayUI;
  const FrameAndHealthBarTutorial& gauges = *game.board->frameAndHealthBarTutorial;
  if (AnswerOverlay(rig, cards, cards.tapToStartText->GetTransform()) || AnswerOverlay(rig, gauges, *gauges.text))
    return true;
  if (!game.hints->handImage->GetObject().IsActiveInHierarchy()) return false;
  FollowHand(rig, game.hints->handImage);
  return true;
}

}  // namespace playtest
