/*
 * Drives the app by hand: the game advances only through `Step`, on which the timed runs and the
 * touches are built, so nothing here waits for real time. `Start` has to come before them, and
 * puts a new app on the devices and preferences that the rig refers to.
 */
#include "playtest/Rig.h"

#include "content/assets/Loaders.h"
#include "platform/storage/UserFolder.h"

namespace playtest {

const Resources& GameResources() {
  static const Resources resources = content::LoadResources(platform::AssetsFolder());
  return resources;
}

Vec2 ScreenPointOf(const Component& component) {
  return Camera::Main()->WorldToScreenPoint(component.GetTransform().Position());
}

Rig::Rig()
    : _capture([this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) (level == LogLevel::Error ? errors : warnings).emplace_back(line);
      }) {}

void Rig::Start() {
  Close();
  app::AppOptions run = options;
  // The first run adds 0 and keeps the seed of `options`, which is itself never changed.
  run.seed += _runs++ * 0x1'0000'0001U;
  _app.emplace(Devices{devices.display, devices.audio, devices.haptics, *preferences, devices.wallClock}, *resources,
               run);
}

void Rig::Step() {
  devices.wallClock.utcSeconds += frameSeconds;
  GetWorld().Step(frameSeconds);
  if (afterFrame) afterFrame();
}

void Rig::Run(float seconds) {
  RunUntil([] { return false; }, seconds);
}

bool Rig::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame, so one that already holds costs no step. The
  // half frame of slack absorbs rounding: 0.3 seconds at 60 frames a second is 18 steps, even if a
  // tiny remainder is left.
  for (double left = seconds; !condition(); left -= frameSeconds) {
    if (left < frameSeconds / 2) return false;
    Step();
  }
  return true;
}

void Rig::Hold(Vec2 point, float seconds) {
  Pointer::Current().Press(point);
  // Shows the game the press before the release, even when `seconds` is 0.
  Step();
  Run(seconds);
  Pointer::Current().Release(point);
  Step();
}

platform::OffscreenRenderer& Rig::GetRenderer() {
  if (!_renderer) _renderer.emplace(platform::AssetsFolder().parent_path());
  return *_renderer;
}

void Rig::Screenshot(const std::filesystem::path& png, int width, int height) { Picture(width, height).SavePng(png); }

}  // namespace playtest
