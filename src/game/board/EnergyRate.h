// How fast the spin energy charges, for the slot machine and for the button that sells its upgrades.
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <string>

namespace game {

inline constexpr float BaseEnergyPerSecond = 0.18f;

inline float EnergyMultiplier(int energyUpgrades) { return std::pow(1.05f, static_cast<float>(energyUpgrades)); }

// "0.18/s" for a multiplier of 1.
inline std::string ChargeRateText(float multiplier) {
  return fmt::format("{:.2f}/s", multiplier * BaseEnergyPerSecond);
}

}  // namespace game
