// The cards that explain the game before the very first board phase. A tap sends them away.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class HowtoPlayUI : public Component {
 public:
  // The overlay has closed.
  Signal<> OnTapToStart;

  Ref<Image> fadeBackgroundImage;
  Color fadeColor;
  Ref<Label> howToPlayText;
  Ref<Label> tapToStartText;
  std::vector<Ref<RectTransform>> howToPlaySteps;
  std::vector<Ref<CanvasGroup>> groups;  // One for each card.

  // Parks the cards beside the screen, with the next tween update.
  void Reset();
  // Taps count from 3.6 s on.
  void Open();
  void Close();

 private:
  Task WatchForTap();
  void SendCardsAway(float duration);
  Tween FadeCard(std::size_t index, float from, float to, float duration);
  // To the right of the screen for the first card, and to either side in turn from there.
  float ParkingX(std::size_t index) const;
  void HideTexts();
};

}  // namespace game
