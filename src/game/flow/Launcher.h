// Start-up: sets up the display, then creates and registers the services. It runs once, before the game scene.
#pragma once

#include <string>
#include <vector>

#include "game/core/Prelude.h"

namespace game {

class AdSDKServiceContainer;
class SoundServiceContainer;
class TutorialServiceContainer;

// Aims at the whole part of the display's refresh rate.
void MatchFrameRateToDisplay();

class Launcher : public Component {
 public:
  // Destroys the persistent objects that start-up made. The registry and its services stay.
  void ReLaunch();

 private:
  void OnCreate() override;
  void InitializeServices();
  AdSDKServiceContainer& InstantiateAdSDKServiceContainer();
  Transform& InstantiateObjectPoolServiceContainer();
  SoundServiceContainer& InstantiateSoundServiceContainer();
  TutorialServiceContainer& InstantiateTutorialServiceContainer();
  GameObject& Keep(GameObject& object);

  std::vector<Ref<GameObject>> _persistentObjects;
};

}  // namespace game
