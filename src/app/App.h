// One run of the game, from start-up to closing, on whatever devices it is given.
#pragma once

#include <filesystem>
#include <functional>

#include "content/scenes/Scenes.h"
#include "engine/scene/World.h"
#include "sdk/Sdks.h"

namespace app {

struct AppOptions {
  std::uint64_t seed = 1;
  engine::BuildFlags buildFlags;
  // Where the analytics records go. With none, they are dropped.
  std::filesystem::path dataFolder;
  // Called before start-up, with the local stand-ins in place: it may adjust them or put others in.
  std::function<void(sdk::Sdks&)> setUpSdks;
  // A test may put a smaller scene in its place.
  std::function<void()> gameScene = content::BuildGameScene;
};

class App {
 public:
  // Returns with start-up done and the game scene created. The devices and the resources must outlive it.
  // Throws std::runtime_error if the scene cannot be built, as when an asset that it names is missing.
  App(engine::Devices devices, const engine::Resources& resources, const AppOptions& options);

  engine::World& GetWorld() { return _world; }

 private:
  bool _isSceneBuilt = false;
  engine::World _world;
};

}  // namespace app
