/*
 * Slides the explaining cards in one after another, waits for a tap and slides them out again.
 * Open starts both the entrance and the wait; the tap leads to Close, whose background fade
 * switches the object off and then raises OnTapToStart. Cards and groups are paired by index.
 */
#include "game/board/HowtoPlayUI.h"

#include "engine/ui/NextPress.h"

namespace game {
namespace {

constexpr float SecondsPerCard = 1.2f;

void PopInAndPulse(Label& label, float delay, float beat) {
  label.GetObject().SetActive(true);
  label.GetTransform().SetLocalScale(0);
  Tween::Scale(label.GetTransform(), 1, 0.2f).SetDelay(delay);
  // The pulse waits for the 0.2 s pop to end, as both drive the same scale.
  Tween::Scale(label.GetTransform(), 1.1f, beat).SetDelay(delay + 0.2f).SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace

void HowtoPlayUI::Reset() {
  SendCardsAway(0);
  Tween::Scale(tapToStartText->GetTransform(), 0, 0);
  Tween::Tint(fadeBackgroundImage, Clear, 0);
  HideTexts();
}

void HowtoPlayUI::Open() {
  WatchForTap();
  PopInAndPulse(*howToPlayText, 0, 2);
  fadeBackgroundImage->color = Clear;
  Tween::Tint(fadeBackgroundImage, fadeColor, 0.25f);
  float delay = 0;
  for (std::size_t i = 0; i < howToPlaySteps.size(); ++i, delay += SecondsPerCard) {
    RectTransform& card = *howToPlaySteps[i];
    groups[i]->alpha = 0;
    FadeCard(i, 0, 1, 0.5f).SetEase(Ease::InCirc).SetDelay(delay);
    card.SetAnchoredPosition({-ParkingX(i), card.AnchoredPosition().y});
    Tween::AnchorPosX(card, 0, 0.5f).SetDelay(delay);
  }
  // Three cards put `delay` at 3.6 s here, the moment WatchForTap starts to listen; with another
  // number of cards the two would part.
  PopInAndPulse(*tapToStartText, delay, 0.5f);
}

Task HowtoPlayUI::WatchForTap() {
  co_await Delay(3600ms);
  co_await NextPress();
  Close();
}

void HowtoPlayUI::Close() {
  SendCardsAway(0.5f);
  Tween::Scale(tapToStartText->GetTransform(), 0, 0.2f);
  Tween::Tint(fadeBackgroundImage, Clear, 0.5f).SetDelay(0.25f).OnComplete(this, [this] {
    GetObject().SetActive(false);
    OnTapToStart();
  });
  HideTexts();
}

void HowtoPlayUI::SendCardsAway(float duration) {
  for (std::size_t i = 0; i < howToPlaySteps.size(); ++i) {
    FadeCard(i, 1, 0, duration);
    Tween::AnchorPosX(howToPlaySteps[i], ParkingX(i), duration);
  }
}

Tween HowtoPlayUI::FadeCard(std::size_t index, float from, float to, float duration) {
  const Ref<CanvasGroup> group = groups[index];
  return Tween::Value(group, from, to, duration, [group](float alpha) { group->alpha = alpha; });
}

float HowtoPlayUI::ParkingX(std::size_t index) const {
  // A card 400 wide parks at 500 if its index is even and at -500 if odd. Open starts it from the
  // opposite side, so it crosses the screen.
  return 1.25f * howToPlaySteps[index]->Size().x * (index % 2 == 0 ? 1.0f : -1.0f);
}

void HowtoPlayUI::HideTexts() {
  howToPlayText->GetObject().SetActive(false);
  tapToStartText->GetObject().SetActive(false);
}

}  // namespace game
