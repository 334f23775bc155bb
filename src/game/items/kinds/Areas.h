// The radii of the special powers that cover an area, by item level, in world units. Their effects are drawn to match.
#pragma once

namespace game {

constexpr float ExplosionRadius(int level) { return static_cast<float>(level * level + 8); }
constexpr float FireRadius(int level) { return static_cast<float>(level * level) + 8.5f; }
constexpr float WhirlRadius(int level) { return static_cast<float>(7 * level - 7); }

}  // namespace game
