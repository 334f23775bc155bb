/*
 * Sets up the SDKs and analytics, then builds the start-up scene and, through it, the game scene,
 * before the constructor returns.
 */
#include "app/App.h"

#include <stdexcept>

#include "publisher/AnalyticsModule.h"

namespace app {

App::App(engine::Devices devices, const engine::Resources& resources, const AppOptions& options)
    : _world(devices, resources, options.seed, options.buildFlags) {
  sdk::Sdks::Current() = sdk::Sdks(options.dataFolder);
  if (options.setUpSdks) options.setUpSdks(sdk::Sdks::Current());
  VantoStudios::Suite::Analytics::AnalyticsModule::Current().Initialize();

  const int gameScene = _world.AddScene([this, build = options.gameScene] {
    build();
    _isSceneBuilt = true;
  });
  _world.LoadScene(_world.AddScene([gameScene] { content::BuildStartupScene(gameScene); }));
  _world.Step(0);
  // The flag is set after build() returns, so it stays false if the builder never ran or did not
  // finish.
  if (!_isSceneBuilt) throw std::runtime_error("The game scene could not be built");
}

}  // namespace app
