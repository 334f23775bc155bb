/*
 * Animates the wave bar, and lights the glow and swells the chest when it is full. Both public
 * methods replace the bar's one running tween, so they never write to it at the same time.
 */
#include "game/hud/WaveProgressUI.h"

namespace game {

void WaveProgressUI::SetProgressBar(float target) {
  _progressTween.Kill();
  const float from = progressFillBar->Value();
  // Going from 0.4 to 0.6 takes 0.2 * 5 = 1 second.
  _progressTween = Tween::Value(this, from, target, (target - from) * 5, [this](float value) {
                     progressFillBar->SetValue(value);
                     // Only a target of exactly 1 gets here, with the tween's last value.
                     if (value == 1) ShowFull();
                   }).SetEase(Ease::Linear);
}

void WaveProgressUI::ShowFull() {
  Transform& glow = glowImage->GetTransform();
  Transform& chest = chestImage->GetTransform();
  Tween::KillAll(glow);
  Tween::KillAll(chest);
  glowImage->GetObject().SetActive(true);
  Tween::Scale(chest, 1.3f, 0.35f);
  Tween::Scale(chest, 1, 35).SetDelay(0.35f);
  // By a full turn, not to 360: it may have been stopped at any angle.
  Tween::LocalRotate(glow, {0, 0, 360}, 3, RotateMode::Relative).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void WaveProgressUI::ResetProgressBar() {
  _progressTween.Kill();
  // Starts at 1 whatever the bar shows. Its callback leaves out ShowFull, so that 1 does not light
  // the glow.
  _progressTween = Tween::Value(this, 1.0f, 0, 0.25f, [this](float value) { progressFillBar->SetValue(value); });
  chestImage->SetEnabled(true);
  chestImage->GetTransform().SetLocalScale(0);
  Tween::Scale(chestImage->GetTransform(), 1, 0.2f);
  Tween::KillAll(glowImage);
  glowImage->GetObject().SetActive(false);
}

}  // namespace game
