/*
 * Runs the shared opening and closing animation of the end panels and hooks their buttons to the
 * owner's callbacks. Each panel opens through Open, then adds its own tweens, timed from the same
 * delay.
 */
#include "game/hud/EndPanelUI.h"

#include "game/hud/Backdrop.h"

namespace game {

void EndPanelUI::Open(float delay) {
  _isOpen = true;
  ShowBackdrop(*fadeBackground, fadeColor, 0.25f).SetDelay(delay);
  failPanel->GetObject().SetActive(true);
  // With a delay of 0.5 the body reaches full size at 0.75 s, swells to 1.1 by 0.95 s and settles
  // at 1.15 s.
  Tween::Scale(failPanel, 1, 0.25f).SetDelay(delay);
  Tween::Scale(failPanel, 1.1f, 0.2f).SetDelay(delay + 0.25f);
  Tween::Scale(failPanel, 1, 0.2f).SetDelay(delay + 0.45f);
}

void EndPanelUI::Close() {
  _isOpen = false;
  HideBackdrop(*fadeBackground, 0.25f);
  // Steps of Open that still wait for their delay would otherwise scale the body up again.
  Tween::KillAll(failPanel);
  Tween::Scale(failPanel, 0, 0.25f);
}

void EndPanelUI::Bind(Button& button, Action action) {
  // An empty std::function throws when called, so such a button stays unbound.
  if (action) button.OnClick.Subscribe(this, std::move(action));
}

void FailPanelUI::Initialize(Action tryAgain, Action onRevive) {
  Bind(*tryAgainButton, std::move(tryAgain));
  Bind(*reviveButton, std::move(onRevive));
}

void FailPanelUI::OpenFailPanel(float delay) {
  Open(delay);
  reviveButton->GetTransform().SetLocalScale(0);
  tryAgainButton->GetTransform().SetLocalScale(0);
  Tween::Scale(reviveButton->GetTransform(), 1, 0.25f).SetDelay(delay + 0.5f);
  Tween::Scale(tryAgainButton->GetTransform(), 1, 0.25f).SetDelay(delay + 0.75f);
}

void SuccessPanelUI::Initialize(Action nextLevel, int currentLevel, int maxLevel) {
  Bind(*nextLevelButton, std::move(nextLevel));
  // Level 3 of 10 gives 0.4. The casts avoid integer division.
  chapterFillImage->SetFillAmount(static_cast<float>(currentLevel + 1) / static_cast<float>(maxLevel));
}

void SuccessPanelUI::OpenSuccessPanel(float delay) {
  Open(delay);
  // Initialize left the target in the image itself, so it must be read before the reset.
  const float progress = chapterFillImage->FillAmount();
  chapterFillImage->SetFillAmount(0);
  Tween::Value(this, 0.0f, progress, 0.25f, [this](float amount) {
    chapterFillImage->SetFillAmount(amount);
  }).SetDelay(delay + 0.25f);
}

}  // namespace game
