/*
 * Raises the jackpot title, fades it in and keeps it shining, then lowers it again after two
 * seconds through a delayed call. A medal with a turning glow joins it when the jackpot is big
 * enough, and particles play alongside. The looping shine and glow tweens are kept in members
 * because they run until they are killed.
 */
#include "game/board/SlotTextEffect.h"

#include <algorithm>

#include "game/core/HudPlane.h"

namespace game {
namespace {

constexpr float RaisedY = 450;
constexpr float SlideSeconds = 0.3f;
constexpr float PopSeconds = 0.2f;
constexpr int ShortestLineWithMedal = 4;

}  // namespace

void SlotTextEffect::OnStart() {
  Tween::AnchorPosY(RectTransform::Of(*this), 0, 0);
  ShowMedal(nullptr);
}

void SlotTextEffect::GenerateAtScreenPosition(int jackpotLineCount, int jackpotCount) {
  Tween::AnchorPosY(RectTransform::Of(*this), RaisedY, SlideSeconds);
  AnimateTitle(&Material::alpha, 0, 1, PopSeconds);
  _jackpotShine = AnimateTitle(&Material::shineLocation, 1, 0, 1).SetLoops(Tween::Forever);
  Tween::DelayedCall(this, 2, [this] { StopJackpotEffect(); });
  ShowMedal(ChooseMedal(jackpotLineCount, jackpotCount));
  PlayParticles();
}

void SlotTextEffect::StopJackpotEffect() {
  Tween::Scale(specialityImage->GetTransform(), 0, PopSeconds);
  // The glow keeps turning until it has shrunk to nothing, so it is not seen to stop.
  Tween::Scale(glowImage->GetTransform(), 0, PopSeconds).OnComplete(this, [this] { _glowRotator.Kill(); });
  Tween::AnchorPosY(RectTransform::Of(*this), 0, SlideSeconds);
  AnimateTitle(&Material::alpha, 1, 0, PopSeconds);
  _jackpotShine.Kill();
  // Starts from wherever the endless shine was stopped, so the highlight runs back without a jump.
  _jackpotShine = AnimateTitle(&Material::shineLocation, jackpotImage->material->shineLocation, 0, 0.5f);
}

void SlotTextEffect::PlayParticles() {
  for (const Ref<ParticleSystem>& particles : jackpotParticles) {
    particles->GetObject().SetActive(true);
    particles->Play();
    Tween::DelayedCall(particles, 3, [particles] { particles->GetObject().SetActive(false); });
  }
  titleParticle->Play();
  starParticle->Play();
}

Vec3 SlotTextEffect::SessionTargetUIPosition(Vec3 worldPosition) const {
  return ProjectToHudPlane(worldPosition, GetTransform());
}

// Two or more lines take the last medal, whatever their length. For one line, with three sprites:
// length 3 gives none, 4 gives entry 0, 5 gives entry 1, and 7 is capped at entry 2.
const Sprite* SlotTextEffect::ChooseMedal(int lineCount, int longestLine) const {
  if (lineCount > 1) return sprites.back();
  if (longestLine < ShortestLineWithMedal) return nullptr;
  return sprites[std::min(static_cast<std::size_t>(longestLine - ShortestLineWithMedal), sprites.size() - 1)];
}

void SlotTextEffect::ShowMedal(const Sprite* medal) {
  specialityImage->GetObject().SetActive(medal != nullptr);
  glowImage->GetObject().SetActive(medal != nullptr);
  if (medal == nullptr) return;

  specialityImage->sprite = medal;
  for (const Ref<Image>& image : {specialityImage, glowImage}) {
    image->GetTransform().SetLocalScale(0);
    Tween::Scale(image->GetTransform(), 1, PopSeconds);
  }
  // A relative full turn at constant speed ends where it began, so the loop shows no seam.
  _glowRotator = Tween::LocalRotate(glowImage->GetTransform(), {0, 0, 360}, 1, RotateMode::Relative)
                     .SetEase(Ease::Linear)
                     .SetLoops(Tween::Forever);
}

// Writes the start value at once, so the material does not keep its old one until the tween first
// runs.
Tween SlotTextEffect::AnimateTitle(float Material::*property, float from, float to, float duration) {
  (*jackpotImage->material).*property = from;
  return Tween::Field(this, jackpotImage->material, property, to, duration);
}

}  // namespace game
