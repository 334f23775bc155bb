/*
 * Moves the button's two layers and its label together from one pose to another. Whatever follows
 * a move hangs on the label's tween: a press leads to the release, and the release clears the
 * holding flag.
 */
#include "game/board/SpinButtonAnimation.h"

namespace game {

void SpinButtonAnimation::Holdd() {
  constexpr float SpinCycleSeconds = 3.05f;  // The reels, and the pause after their result.

  _isHolding = true;
  const Pose down{buttonUpEndPosition, buttonDownEndPosition, buttonDownEndSize, textEndPosition};
  // A half press still under way loses its pending release here, so it cannot raise the button
  // during the full press.
  MoveTo(down, duration, 0).OnComplete(this, [this] { ReleaseButton(0.2f); });
  SetRim(0);
  // With a press of 0.25 seconds, the rim starts to fill after 0.25 and takes 2.8, so it is full
  // at 3.05.
  RefillImage(SpinCycleSeconds - duration, duration);
}

void SpinButtonAnimation::Half() {
  // The flag stays set until the release has ended, so a refused tap cannot cut the full press
  // short.
  if (_isHolding) return;
  const Pose half{buttonUpHalfPosition, buttonDownHalfPosition, buttonDownHaftSize, textHalfPosition};
  MoveTo(half, halfDuration, 0).OnComplete(this, [this] { ReleaseButton(0); });
}

void SpinButtonAnimation::ReleaseButton(float delay) {
  const Pose rest{buttonUpStartPosition, buttonDownStartPosition, buttonDownStartSize, textStartPosition};
  MoveTo(rest, halfDuration, delay).OnComplete(this, [this] { _isHolding = false; });
}

void SpinButtonAnimation::RefillImage(float time, float delay) {
  Tween::Value(this, 0.0f, 1, time, [this](float share) { SetRim(share); }).SetEase(Ease::Linear).SetDelay(delay);
}

Tween SpinButtonAnimation::MoveTo(const Pose& pose, float seconds, float delay) {
  Tween::KillAll(spinText);  // And with it whatever was to follow the last move.
  Tween::AnchorPos3D(buttonDown->GetRect(), pose.buttonDown, seconds).SetDelay(delay);
  Tween::AnchorPos3D(buttonUp->GetRect(), pose.buttonUp, seconds).SetDelay(delay);
  Tween::SizeDelta(buttonDown->GetRect(), pose.buttonDownSize, seconds).SetDelay(delay);
  return Tween::AnchorPos3D(spinText, pose.text, seconds).SetDelay(delay);
}

void SpinButtonAnimation::SetRim(float share) {
  buttonDown->material->progressBorder = share;
  buttonUp->material->progressBorder = share;
}

}  // namespace game
