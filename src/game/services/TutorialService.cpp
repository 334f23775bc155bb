/*
 * Counts the tutorial's steps, saves each new one and passes the hints on to the container that
 * draws them.
 */
#include "game/services/TutorialService.h"

#include "game/data/PreferenceKeys.h"

namespace game {

// A saved 7 begins again at 0, while a saved -1 stays -1.
TutorialService::TutorialService(Ref<TutorialServiceContainer> container, Ref<ILocalSaveService> localSaveService)
    : _localSaveService(localSaveService),
      _container(container),
      _tutorialStep(localSaveService->Load(PreferenceKeys::TutorialStep, 0) == Finished ? Finished : 0) {}

void TutorialService::SetTutorialStepCompleted() {
  // After step 13 comes -1, so 14 is never saved. Call this only while the tutorial is unfinished:
  // from -1 the sum would be 0, the first step.
  _tutorialStep = _tutorialStep == LastStep ? Finished : _tutorialStep + 1;
  _localSaveService->Save(PreferenceKeys::TutorialStep, _tutorialStep);
  _container->Kill();
}

void TutorialService::DragAndDropTutorial(Ref<Transform> from, Ref<Transform> target, float delay) {
  _container->DragAndDropTutorial(from, target, delay);
}

void TutorialService::ClickTutorial(Ref<Transform> target, Vec2 offset, float delay) {
  // The container takes the delay before the offset, the reverse of the order here.
  _container->ClickTutorial(target, delay, offset);
}

void TutorialService::BubbleTutorial(Ref<Transform> target, std::string text, float delay, Vec2 offset) {
  _container->ShowBubbleTutorial(target, std::move(text), delay, offset);
}

void TutorialService::HideBubbleTutorial() { _container->HideBubbleTutorial(); }

void TutorialService::KillTutorialAnimation() { _container->Kill(); }

}  // namespace game
