// Runs the real game with no window, on a fixed clock, and touches it as a finger would.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/device/HeadlessDevices.h"
#include "game/core/Prelude.h"
#include "platform/render/OffscreenRenderer.h"

namespace playtest {

using namespace game;

// The real assets, loaded once for the process.
const Resources& GameResources();

// Where the main camera shows the component's object.
Vec2 ScreenPointOf(const Component& component);

class Rig {
 public:
  Rig();

  // Set these up before Start. The devices outlast a restart, as a phone's would.
  app::AppOptions options;
  HeadlessDevices devices;
  PreferenceStore* preferences = &devices.preferences;
  const Resources* resources = &GameResources();
  float frameSeconds = 1.0f / 60;
  // If set, called after every frame, whoever steps it: in the middle of a drag too. It must not step the rig itself.
  std::function<void()> afterFrame;

  // What was logged, over all runs.
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

  // Starts the app, closing it first if it is running. Each further run gets another seed.
  void Start();
  void Close() { _app.reset(); }
  World& GetWorld() { return _app->GetWorld(); }

  void Step();
  void Run(float seconds);
  // Whether the condition came true within that time.
  bool RunUntil(const std::function<bool()>& condition, float seconds);

  // Each ends with the frame in which the pointer is released. A tap lasts one frame.
  void Tap(Vec2 point) { Hold(point, 0); }
  void Tap(const Component& target) { Tap(ScreenPointOf(target)); }
  void Hold(Vec2 point, float seconds);

  // The real renderer, off screen. It starts on first use.
  platform::OffscreenRenderer& GetRenderer();
  platform::Bitmap Picture(int width = 540, int height = 960) { return GetRenderer().Capture({width, height}); }
  void Screenshot(const std::filesystem::path& png, int width = 540, int height = 960);

 private:
  LogCapture _capture;
  std::uint64_t _runs = 0;
  std::optional<app::App> _app;
  std::optional<platform::OffscreenRenderer> _renderer;
};

}  // namespace playtest
