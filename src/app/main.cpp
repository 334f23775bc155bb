// The game on the desktop: the real devices around one App.
#include <chrono>
#include <cstdlib>
#include <future>
#include <random>

#include "app/App.h"
#include "content/assets/Loaders.h"
#include "platform/audio/SdlAudio.h"
#include "platform/render/Renderer.h"
#include "platform/storage/InstanceLock.h"
#include "platform/storage/LogFile.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/storage/UserFolder.h"
#include "platform/window/MainLoop.h"
#include "platform/window/SdlHaptics.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/SystemClock.h"

namespace {

using namespace platform;

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

std::uint64_t SystemSeed() {
  std::random_device source;
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

void Play() {
  const auto start = std::chrono::steady_clock::now();
  // Before the window, so that a second start shows nothing but the reason it ends.
  const InstanceLock lock(UserFolder());
  // The assets load while the graphics driver does.
  const std::shared_future<engine::Resources> loading =
      std::async(std::launch::async, content::LoadResources, AssetsFolder());
  SdlWindow window("Reelwall");
  Renderer renderer(AssetsFolder().parent_path(), window.SharedContexts());
  const engine::Resources& resources = loading.get();

  // Progress is opened only once all that could stop the game from starting is past.
  SqlitePreferences preferences(UserFolder() / "preferences.db");
  SdlAudio audio(resources.All<engine::AudioClip>());
  SdlHaptics haptics;
  SystemClock clock;
  app::App app({window, audio, haptics, preferences, clock}, resources,
               {.seed = SystemSeed(), .buildFlags = {.isDebugBuild = IsDebugBuild}, .dataFolder = UserFolder()});

  app.GetWorld().Step(0);
  window.Show(resources.Get<engine::Sprite>("ui/appIcon"));
  window.Present(renderer);
  engine::Log::Info("First picture after {} ms",
                    (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
  RunMainLoop(app.GetWorld(), window, renderer);
}

}  // namespace

int main() {
  CatchStopSignals();
  const LogFile log(UserFolder() / "reelwall.log");
  try {
    Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}
