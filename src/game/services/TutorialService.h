// Keeps the tutorial's step and hands the hints to the overlay. An unfinished tutorial starts over with the app.
#pragma once

#include "game/services/ILocalSaveService.h"
#include "game/services/ITutorialService.h"
#include "game/services/TutorialServiceContainer.h"

namespace game {

class TutorialService final : public ITutorialService {
 public:
  TutorialService(Ref<TutorialServiceContainer> container, Ref<ILocalSaveService> localSaveService);

  int GetTutorialStep() const override { return _tutorialStep; }
  void SetTutorialStepCompleted() override;

  void DragAndDropTutorial(Ref<Transform> from, Ref<Transform> target, float delay) override;
  void ClickTutorial(Ref<Transform> target, Vec2 offset, float delay) override;
  void BubbleTutorial(Ref<Transform> target, std::string text, float delay, Vec2 offset) override;
  void HideBubbleTutorial() override;
  void KillTutorialAnimation() override;

 private:
  Ref<ILocalSaveService> _localSaveService;
  Ref<TutorialServiceContainer> _container;
  int _tutorialStep;
};

}  // namespace game
