// Rumble on the first device that has it. With none, it does nothing.
#pragma once

#include <SDL_haptic.h>

#include "engine/device/Devices.h"

namespace platform {

class SdlHaptics final : public engine::Haptics {
 public:
  SdlHaptics();
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;
  ~SdlHaptics() override;

 private:
  void Vibrate(engine::HapticImpact impact) override;

  bool _hasDriver;
  SDL_Haptic* _device = nullptr;
};

}  // namespace platform
