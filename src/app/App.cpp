#include "app/App.h"

#include "publisher/AnalyticsModule.h"

namespace app {

App::App(engine::Devices devices, const engine::Resources& resources, const AppOptions& options)
    : _world(devices, resources, options.seed, options.buildFlags) {
  sdk::Sdks::Current() = sdk::Sdks(options.dataFolder);
  if (options.setUpSdks) options.setUpSdks(sdk::Sdks::Current());
  VantoStudios::Suite::Analytics::AnalyticsModule::Current().Initialize();

  const int gameScene = _world.AddScene(options.gameScene);
  _world.LoadScene(_world.AddScene([gameScene] { content::BuildStartupScene(gameScene); }));
  _world.Step(0);
}

}  // namespace app
