/*
 * Runs both flourishes as tweens that overlap in time and clean up after themselves. Jackpot
 * clears what an earlier call left running, starts the tint, the spin and the icon's growth, and
 * at once schedules the fade-out that will end them. That fade-out's completion hides the outline,
 * shrinks the icon and stops the spin. MaxLevelPopup works on its own label and shares no state
 * with the highlight.
 */
#include "game/items/BaseItemJackpotAnimation.h"

namespace game {

void BaseItemJackpotAnimation::Jackpot(float delay, float closeTime, Color targetColor) {
  // This also stops a fade-out still pending from an earlier jackpot, whose completion would
  // otherwise hide the new highlight.
  Tween::KillAll(backgroundOutline);
  _rotationTween.Kill();

  backgroundOutline->GetObject().SetActive(true);
  backgroundOutline->color = Clear;
  Tween::Tint(backgroundOutline, targetColor, 0.2f).SetDelay(delay);
  backgroundOutline->GetTransform().SetLocalRotation(NoRotation);
  // One turn takes half a second, and linear easing keeps the speed even from loop to loop. It
  // repeats until FinishHighlight or the next Jackpot kills it through this handle.
  _rotationTween = Tween::LocalRotate(backgroundOutline->GetTransform(), {0, 0, 360}, 0.5f, RotateMode::FullAngle)
                       .SetEase(Ease::Linear)
                       .SetLoops(Tween::Forever)
                       .SetDelay(delay);
  StartHighlight();
  // Counted from now, not from the end of `delay`: with a delay of 0.5 the tint ends at 0.7, so
  // closeTime should not be less.
  JackpotFinish(closeTime);
}

void BaseItemJackpotAnimation::StartHighlight() { Tween::Scale(originalIcon->GetTransform(), 1.3f, 0.2f); }

void BaseItemJackpotAnimation::JackpotFinish(float delay) {
  Tween::Tint(backgroundOutline, Clear, 0.2f).SetDelay(delay).OnComplete(this, [this] {
    backgroundOutline->GetObject().SetActive(false);
    FinishHighlight();
  });
}

void BaseItemJackpotAnimation::FinishHighlight() {
  Tween::Scale(originalIcon->GetTransform(), 1, 0.2f);
  _rotationTween.Kill();
}

void BaseItemJackpotAnimation::MaxLevelPopup() {
  Transform& transform = maxLevelText->GetTransform();
  Tween::KillAll(transform);
  Tween::KillAll(maxLevelText);

  maxLevelText->GetObject().SetActive(true);
  transform.SetLocalScale(0);
  Tween::Scale(transform, 1, 0.2f);
  maxLevelText->color = Red;
  // Waits out the 0.2 seconds of growth, so the label is gone after 0.7 seconds.
  Tween::Tint(maxLevelText, Clear, 0.5f).SetDelay(0.2f).OnComplete(this, [this] {
    maxLevelText->GetObject().SetActive(false);
  });
}

}  // namespace game
