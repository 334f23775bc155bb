// SlotMachineController: the spin energy, the two skills that spend it and the offer that tops it up once a battle.
#include <cmath>

#include "game/battle/StageController.h"
#include "game/board/EnergyRate.h"
#include "game/board/RewardedOffer.h"
#include "game/board/SlotMachineController.h"
#include "game/board/TutorialStep.h"
#include "game/economy/GamePlayEconomyController.h"
#include "game/services/ITutorialService.h"

namespace game {

void SlotMachineController::OnUpdate(float dt) {
  if (!_isPlaying || _spinFreeze) return;
  _spinEnergy += dt * BaseEnergyPerSecond * _spinEnergyMultiplier;
  UpdateSpinEnergyUI();
}

void SlotMachineController::UpdateSpinEnergyUI() {
  const int whole = static_cast<int>(_spinEnergy);
  if (whole != 0 && whole != _oldSpinEnergy) {
    // A pop that began in the middle of another would end at that one's swollen scale.
    Tween::KillAll(spinEnergyText->GetTransform(), true);
    Tween::PunchScale(spinEnergyText->GetTransform(), Vec3(0.25f), 0.25f, 5, 0.1f);
  }
  _oldSpinEnergy = whole;
  spinEnergyFill->SetFillAmount(std::fmod(_spinEnergy, 1.0f));
  spinEnergyText->text = std::to_string(whole);

  if (_tutorialService->GetTutorialStep() != ITutorialService::Finished) return;
  slowDownButton->interactable = whole >= SlowDownCost;
  pushBackButton->interactable = whole >= PushBackCost;
}

// The desk stays in sight between battles, next to the button that sells a faster charge.
void SlotMachineController::ShowNextChargeRate() {
  if (_isBattlePhase) return;
  spinEnergyMultiplierText->text = ChargeRateText(EnergyMultiplier(_economyController->GetCurrentEnergyCounter()));
}

void SlotMachineController::SlowDown() {
  if (PayForSkill(SlowDownCost, TutorialStep::SlowDown)) _stageController->SlowDownAllEnemies(*slowIcon);
}

void SlotMachineController::PushBack() {
  if (PayForSkill(PushBackCost, TutorialStep::PushBack)) _stageController->PushBackAllEnemies(*pushbackIcon);
}

bool SlotMachineController::PayForSkill(int cost, int lessonStep) {
  if (!_isPlaying || _spinEnergy < static_cast<float>(cost)) return false;
  if (_tutorialService->GetTutorialStep() == lessonStep) {
    _tutorialService->SetTutorialStepCompleted();
    CheckTutorial();
  }
  _spinEnergy -= static_cast<float>(cost);
  return true;
}

void SlotMachineController::SlideOffer(bool shown) {
  Tween::AnchorPosX(energyRvButton->GetRect(), shown ? 0 : OfferHiddenX, 0.35f);
}

void SlotMachineController::EnergyRv() {
  if (_energyRvWatched) return;
  OfferForReward("energy_rv", *_stageController, [self = Ref(this)] { self->DeliverOfferedEnergy(); });
}

void SlotMachineController::DeliverOfferedEnergy() {
  _energyRvWatched = true;
  spinEnergyRvEffect->GetObject().SetActive(true);
  Tween::Jump(spinEnergyRvEffect, spinEnergyIcon->Position(), 20, 1, 0.5f)
      .SetEase(Ease::OutQuad)
      .OnComplete(this, [this] {
        spinEnergyRvEffect->GetObject().SetActive(false);
        spinEnergyRvEffect->SetLocalPosition(Vec3(0));
        SlideOffer(false);
        _soundService->PlaySound(SoundTypeEnum::Merge);
        // The game runs on under the advertisement; a reward that comes after its battle charges the next one.
        if (!_isBattlePhase) {
          _carriedEnergy += OfferedEnergy;
          return;
        }
        _spinEnergy += OfferedEnergy;
        UpdateSpinEnergyUI();
      });
}

}  // namespace game
