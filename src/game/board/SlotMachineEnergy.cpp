// SlotMachineController: the spin energy and the two skills that spend it.
#include <cmath>

#include "game/battle/StageController.h"
#include "game/board/EnergyRate.h"
#include "game/board/SlotMachineController.h"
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

void SlotMachineController::SlowDown() {
  if (PayForSkill(SlowDownCost, SlowLesson)) _stageController->SlowDownAllEnemies(*slowIcon);
}

void SlotMachineController::PushBack() {
  if (PayForSkill(PushBackCost, PushBackLesson)) _stageController->PushBackAllEnemies(*pushbackIcon);
}

bool SlotMachineController::PayForSkill(int cost, TutorialStep lesson) {
  if (!_isPlaying || _spinEnergy < static_cast<float>(cost)) return false;
  if (_tutorialService->GetTutorialStep() == lesson) {
    _tutorialService->SetTutorialStepCompleted();
    CheckTutorial();
  }
  _spinEnergy -= static_cast<float>(cost);
  return true;
}

}  // namespace game
