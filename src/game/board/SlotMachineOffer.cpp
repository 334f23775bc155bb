// SlotMachineController: the energy offer, which pays once a battle for a rewarded advertisement.
#include "game/battle/StageController.h"
#include "game/board/SlotMachineController.h"
#include "game/services/ads/IAdSDKService.h"
#include "game/services/analytics/AnalyticsExtensions.h"

namespace game {

void SlotMachineController::SlideOffer(bool shown) {
  Tween::AnchorPosX(energyRvButton->GetRect(), shown ? 0 : OfferHiddenX, 0.35f);
}

void SlotMachineController::EnergyRv() {
  static constexpr const char* Placement = "energy_rv";

  // The flag is set on delivery and not on the tap, so a tap that brings no reward does not use up
  // the offer.
  if (_energyRvWatched) return;
  // Read once at the tap, so both events report the same level, however long the advertisement
  // runs. The stage's own fields are read when each event fires.
  const int level = StoredLevel();
  const auto onDisplayed = [stage = _stageController, level](const AdInfo& ad) {
    AnalyticsExtensions::Fire(AdEventArgs{.Network = ad.networkName, .Level = level, .Placement = Placement},
                              AdEventType::RewardedVideo, {{"levelUniqueID", stage->uniqueLevel}});
  };
  const auto onRewarded = [self = Ref(this), stage = _stageController, level] {
    AnalyticsExtensions::Fire(
        AdRewardArgs{.Placement = Placement, .Level = level},
        {{"levelUniqueID", stage->uniqueLevel}, {"chapter_id", stage->chapterId}, {"stage_id", stage->stage}});
    self->DeliverOfferedEnergy();
  };
  Resolve<IAdSDKService>()->ShowRewardedAd(Placement, onDisplayed, onRewarded);
}

void SlotMachineController::DeliverOfferedEnergy() {
  _energyRvWatched = true;
  spinEnergyRvEffect->GetObject().SetActive(true);
  // The energy is added when the jump lands, half a second later, so the number rises as the
  // effect reaches the icon.
  Tween::Jump(spinEnergyRvEffect, spinEnergyIcon->Position(), 20, 1, 0.5f)
      .SetEase(Ease::OutQuad)
      .OnComplete(this, [this] {
        spinEnergyRvEffect->GetObject().SetActive(false);
        // Back to its resting place, or the next jump would start at the energy icon.
        spinEnergyRvEffect->SetLocalPosition(Vec3(0));
        SlideOffer(false);
        _soundService->PlaySound(SoundTypeEnum::Merge);
        _spinEnergy += OfferedEnergy;
        UpdateSpinEnergyUI();
      });
}

}  // namespace game
