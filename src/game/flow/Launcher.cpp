/*
 * Prepares the display and fills the service registry. Services that need an object in the world
 * get one from the Instantiate methods, which pass it through Keep, so that it is made persistent
 * and noted in `_persistentObjects`. ReLaunch goes through that list to destroy them.
 */
#include "game/flow/Launcher.h"

#include "game/services/LocalSaveService.h"
#include "game/services/ObjectPoolService.h"
#include "game/services/SoundService.h"
#include "game/services/TutorialService.h"
#include "game/services/ads/AdSDKService.h"
#include "game/services/ads/AdSDKServiceContainer.h"
#include "game/services/analytics/AnalyticsService.h"
#include "sdk/Sdks.h"

namespace game {

void MatchFrameRateToDisplay() {
  Display& display = World::Current().devices.display;
  const RefreshRate rate = display.GetRefreshRate();
  // The cast cuts and does not round: 60000/1001, about 59.94, gives a target of 59.
  display.SetTargetFrameRate(static_cast<int>(static_cast<double>(rate.numerator) / rate.denominator));
}

void Launcher::OnCreate() {
  MatchFrameRateToDisplay();
  Display& display = World::Current().devices.display;
  display.SetMultiTouch(false);
  display.SetKeepAwake(true);
  // Must come before InitializeServices, which fetches the instance to register in.
  ServiceLocator::Initialize();
  sdk::Sdks::Current().secondAnalytics->Start();
  InitializeServices();
}

void Launcher::InitializeServices() {
  ServiceLocator& locator = ServiceLocator::Instance();
  // Held here under its concrete type because the tutorial service below is given it directly.
  // Registering the same object means that both ways lead to one save service.
  const auto saveService = std::make_shared<LocalSaveService>();
  locator.Register<ILocalSaveService>(saveService);
  locator.Register<IAnalyticsService>(std::make_shared<AnalyticsService>());
  locator.Register<IAdSDKService>(std::make_shared<AdSDKService>(InstantiateAdSDKServiceContainer()));
  locator.Register<IObjectPoolService>(std::make_shared<ObjectPoolService>(InstantiateObjectPoolServiceContainer()));
  locator.Register<ISoundService>(std::make_shared<SoundService>(InstantiateSoundServiceContainer()));
  locator.Register<ITutorialService>(
      std::make_shared<TutorialService>(InstantiateTutorialServiceContainer(), *saveService));
}

AdSDKServiceContainer& Launcher::InstantiateAdSDKServiceContainer() {
  return Keep(GameObject::Create("AdSDKServiceContainer")).AddComponent<AdSDKServiceContainer>();
}

Transform& Launcher::InstantiateObjectPoolServiceContainer() {
  return Keep(GameObject::Create("ObjectPoolServiceContainer")).GetTransform();
}

SoundServiceContainer& Launcher::InstantiateSoundServiceContainer() {
  return Keep(GameObject::Create("SoundServiceContainer")).AddComponent<SoundServiceContainer>();
}

TutorialServiceContainer& Launcher::InstantiateTutorialServiceContainer() {
  // Unlike the other containers, this one comes from a loaded template and brings its component
  // along, so Keep is applied to its object afterwards.
  auto& overlay = Load<Template<TutorialServiceContainer>>(TutorialServiceContainer::TemplatePath).Instantiate();
  Keep(overlay.GetObject());
  return overlay;
}

GameObject& Launcher::Keep(GameObject& object) {
  object.MakePersistent();
  _persistentObjects.emplace_back(object);
  return object;
}

void Launcher::ReLaunch() {
  for (const Ref<GameObject>& object : _persistentObjects) {
    // The list is not emptied, so an entry may refer to an object that is already gone; the test
    // skips it.
    if (object) object->Destroy();
  }
}

}  // namespace game
