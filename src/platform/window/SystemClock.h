// The machine's own calendar and time zone.
#pragma once

#include <chrono>
#include <ctime>

#include "engine/device/Devices.h"

namespace platform {

class SystemClock final : public engine::WallClock {
 public:
  double UtcSeconds() const override {
    // The conversion to double keeps the fraction of a second.
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }

  int UtcOffsetSeconds() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Daylight saving is included, and east of Greenwich is positive: one hour ahead of UTC gives
    // 3600. A failed conversion counts as UTC.
    return localtime_r(&now, &local) != nullptr ? static_cast<int>(local.tm_gmtoff) : 0;
  }
};

}  // namespace platform
