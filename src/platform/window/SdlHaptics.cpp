/*
 * Opens the first haptic device that can play a simple rumble, holds it for the object's lifetime,
 * and plays each impact on it with a strength and a duration from a small table.
 */
#include "platform/window/SdlHaptics.h"

#include <SDL.h>

#include <array>

namespace platform {
namespace {

struct Rumble {
  float strength;
  Uint32 milliseconds;
};

// By HapticImpact.
constexpr std::array<Rumble, 3> Rumbles{{{0.3f, 20}, {0.6f, 40}, {1, 80}}};

}  // namespace

SdlHaptics::SdlHaptics() : _hasDriver(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
  for (int index = 0; _hasDriver && _device == nullptr && index < SDL_NumHaptics(); ++index) {
    SDL_Haptic* device = SDL_HapticOpen(index);
    if (device == nullptr) continue;
    if (SDL_HapticRumbleInit(device) == 0) {
      _device = device;
    } else {
      SDL_HapticClose(device);
    }
  }
}

// The device is closed before the subsystem that it came from. SDL counts the starts of a
// subsystem, so only a successful start is matched by a quit.
SdlHaptics::~SdlHaptics() {
  if (_device != nullptr) SDL_HapticClose(_device);
  if (_hasDriver) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Vibrate(engine::HapticImpact impact) {
  const Rumble& rumble = Rumbles.at(static_cast<std::size_t>(impact));
  if (_device != nullptr) SDL_HapticRumblePlay(_device, rumble.strength, rumble.milliseconds);
}

}  // namespace platform
