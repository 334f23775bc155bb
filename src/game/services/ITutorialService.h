// The first-run tutorial's step counter and its hints. What a step shows and what completes it is up to the callers.
#pragma once

#include <string>

#include "game/core/ServiceLocator.h"

namespace game {

// Offsets are in canvas units and delays in seconds.
class ITutorialService : public IService {
 public:
  static constexpr int LastStep = 13;
  static constexpr int Finished = -1;

  // 0 to LastStep, or Finished.
  virtual int GetTutorialStep() const = 0;
  // Moves on, saves, and takes the hints away.
  virtual void SetTutorialStepCompleted() = 0;

  virtual void DragAndDropTutorial(Ref<Transform> from, Ref<Transform> target, float delay) = 0;
  virtual void ClickTutorial(Ref<Transform> target, Vec2 offset, float delay) = 0;
  virtual void BubbleTutorial(Ref<Transform> target, std::string text, float delay, Vec2 offset = {0, 100}) = 0;
  virtual void HideBubbleTutorial() = 0;
  virtual void KillTutorialAnimation() = 0;
};

}  // namespace game
