// SlotMachineController: the tutorial's lessons on spinning and on the skills, and the auto-spin pop-up.
#include <optional>
#include <utility>

#include "game/battle/StageController.h"
#include "game/board/AutoSpinTutorialController.h"
#include "game/board/SlotMachineController.h"
#include "game/board/TutorialStep.h"
#include "game/data/PreferenceKeys.h"
#include "game/services/ITutorialService.h"

namespace game {

void SlotMachineController::CheckTutorial() {
  constexpr float LessonChargeBoost = 3.666f;

  switch (_tutorialService->GetTutorialStep()) {
    case TutorialStep::Spin:
      slowDownButton->GetTransform().SetLocalScale(0);
      pushBackButton->GetTransform().SetLocalScale(0);
      PointAtSpinButton();
      break;
    case TutorialStep::SlowDown:
      _spinEnergyMultiplier *= LessonChargeBoost;
      TeachSkill(SlowDownCost, slowDownButton, "Use freeze skill to slow down enemies!");
      break;
    case TutorialStep::PushBack:
      EndLesson();
      slowDownButton->interactable = false;
      TeachSkill(PushBackCost, pushBackButton, "Use wind skill to push back enemies!");
      break;
    case TutorialStep::Done:
      EndLesson();
      slowDownButton->interactable = true;
      pushBackButton->interactable = true;
      _tutorialService->SetTutorialStepCompleted();
      break;
    default: break;
  }
}

Task SlotMachineController::PointAtSpinButton() {
  co_await Delay(500ms);
  // A quick player has spun already, and nothing would take the hand away again.
  if (_tutorialService->GetTutorialStep() != TutorialStep::Spin) co_return;
  _tutorialService->ClickTutorial(spinButton->GetTransform(), {-120, 25}, 0);
}

void SlotMachineController::NoteSpinForTutorial() {
  if (_tutorialService->GetTutorialStep() == TutorialStep::Spin) {
    _tutorialService->KillTutorialAnimation();
    _tutorialService->SetTutorialStepCompleted();
    _isTutorialActive = true;
  }
  if (_isTutorialActive) ShakeSpinButton(5000ms);
}

// Reminds a new player to spin again. Each call replaces the reminder that is pending.
Task SlotMachineController::ShakeSpinButton(std::chrono::milliseconds delay) {
  const CancellationToken replaced = _spinButtonCts.Restart();
  co_await Delay(delay, replaced);
  if (replaced.IsCancelled()) co_return;
  Tween::PunchRotation(spinButton->GetTransform(), {0, 0, -5}, 0.5f, 10, 1);
  if (_tutorialService->GetTutorialStep() == TutorialStep::Spin) ShakeSpinButton(3000ms);
}

// As soon as the skill can be paid for, holds the battle until it is used. The hint stays where it is put, so it
// waits for the button to come to rest: energy carried over from an offer pays as the battle begins, while the
// machine is still coming down into its place.
Task SlotMachineController::TeachSkill(int cost, Ref<Button> button, std::string text) {
  const CancellationToken withdrawn = _lessonCts.Restart();
  const std::function<bool()> due = [this, cost, button, last = std::optional<Vec3>()]() mutable {
    const Vec3 place = button->GetTransform().Position();
    const bool isAtRest = std::exchange(last, place) == place;
    return isAtRest && _spinEnergy >= static_cast<float>(cost);
  };
  co_await WaitUntil(due, withdrawn);
  if (withdrawn.IsCancelled()) co_return;

  _isLessonShowing = true;
  HoldBattle(true);
  Tween::Scale(button->GetTransform(), 1, 0.5f).SetEase(Ease::OutBack);
  _tutorialService->ClickTutorial(button->GetTransform(), {-50, 25}, 1);
  _tutorialService->BubbleTutorial(button->GetTransform(), text, 0.5f);
}

void SlotMachineController::EndLesson() {
  _lessonCts.Cancel();
  _isLessonShowing = false;
  _tutorialService->HideBubbleTutorial();
  HoldBattle(false);
}

// The step stays as it is, so the lesson comes again in the next battle.
void SlotMachineController::WithdrawLesson() {
  _lessonCts.Cancel();
  if (!_isLessonShowing) return;
  EndLesson();
  _tutorialService->KillTutorialAnimation();
}

void SlotMachineController::ExplainAutoSpinOnce() {
  if (StoredLevel() != 2 || _isAutoHoldAlreadyWatched) return;
  if (Preferences().GetInt(PreferenceKeys::AttemptCount, 1) != 1) return;

  _isAutoHoldAlreadyWatched = true;
  _spinFreeze = true;
  Tween::DelayedCall(this, 0.25f, [this] {
    HoldBattle(true);
    autoSpinTutorialController->Initialize([self = Ref(this)] { self->HoldBattle(false); });
    autoSpinTutorialController->Open();
  });
}

void SlotMachineController::HoldBattle(bool held) {
  _spinFreeze = held;
  _stageController->EnemyStateForTutorial(held);
}

}  // namespace game
