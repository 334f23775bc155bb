// The jackpot banner: a shining title that rises for two seconds, with a medal over it for the bigger jackpots.
#pragma once

#include <vector>

#include "engine/graphics/ParticleSystem.h"
#include "game/core/Prelude.h"

namespace game {

class SlotTextEffect : public Component {
 public:
  // The medals: for one line of four items, of five, and so on. The last is for two lines at once.
  std::vector<const Sprite*> sprites;
  Ref<Image> glowImage;
  Ref<Image> specialityImage;
  Ref<Image> jackpotImage;                            // The title. Its material fades and shines.
  std::vector<Ref<ParticleSystem>> jackpotParticles;  // Active for three seconds each time.
  Ref<ParticleSystem> titleParticle;
  Ref<ParticleSystem> starParticle;

  // `jackpotCount` is the length of the longest line.
  void GenerateAtScreenPosition(int jackpotLineCount, int jackpotCount);
  void StopJackpotEffect();
  void PlayParticles();
  // The point near the banner that covers `worldPosition`.
  Vec3 SessionTargetUIPosition(Vec3 worldPosition) const;

 private:
  void OnStart() override;
  const Sprite* ChooseMedal(int lineCount, int longestLine) const;
  void ShowMedal(const Sprite* medal);
  Tween AnimateTitle(float Material::*property, float from, float to, float duration);

  Tween _jackpotShine;
  Tween _glowRotator;
};

}  // namespace game
