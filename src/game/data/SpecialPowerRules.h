// The numbers of the special powers that are rules and not tuning. The items' descriptions quote them.
#pragma once

namespace game::SpecialPowerRules {

// One a second.
inline constexpr int BleedTicks = 4;
inline constexpr int BurnTicks = 5;

// In world units, for an item level counted from 1.
constexpr float WhirlRadius(int level) { return static_cast<float>(7 * level - 7); }
constexpr float ExplosionRadius(int level) { return static_cast<float>(level * level + 8); }
constexpr float BurnRadius(int level) { return static_cast<float>(level * level) + 8.5f; }

}  // namespace game::SpecialPowerRules
