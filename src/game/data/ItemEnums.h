// What an item is, how rare it is and what it aims at, with the names under which each is stored and shown.
#pragma once

#include <array>
#include <string_view>

namespace game {

// The names are part of the saved data.
enum class ItemTypeEnum {
  Sword,
  Axe,
  Bow,
  CrossBow,
  Shuriken,
  Spear,
  Dagger,
  Shield,
  BodyArmor,
  Glove,
  HealthPotion,
  CoinPurse,
  Dynamite,
  Molotov,
  Missle,
  Baseball,
  SnowBall,
};

enum class ItemRarityEnum { Common, Rare, Epic, Legendary, Mythic, Godly };

// Self acts on the wall and Economy on the coins; the others are the ways of choosing an enemy.
enum class TargetTypeEnum {
  Self,
  Economy,
  Random,
  Closest,
  Ranged,
  TotalHealthHighest,
  TotalHealthLowest,
  CurrentHealthHighest,
  CurrentHealthLowest,
};

// Each in the order of its enumeration.
inline constexpr auto ItemTypeNames = std::to_array<std::string_view>(
    {"Sword", "Axe", "Bow", "CrossBow", "Shuriken", "Spear", "Dagger", "Shield", "BodyArmor", "Glove", "HealthPotion",
     "CoinPurse", "Dynamite", "Molotov", "Missle", "Baseball", "SnowBall"});
inline constexpr auto ItemRarityNames =
    std::to_array<std::string_view>({"Common", "Rare", "Epic", "Legendary", "Mythic", "Godly"});
inline constexpr auto TargetTypeNames =
    std::to_array<std::string_view>({"Self", "Economy", "Random", "Closest", "Ranged", "TotalHealthHighest",
                                     "TotalHealthLowest", "CurrentHealthHighest", "CurrentHealthLowest"});

constexpr std::string_view NameOf(ItemTypeEnum type) { return ItemTypeNames.at(static_cast<std::size_t>(type)); }
constexpr std::string_view NameOf(ItemRarityEnum rarity) {
  return ItemRarityNames.at(static_cast<std::size_t>(rarity));
}
constexpr std::string_view NameOf(TargetTypeEnum target) {
  return TargetTypeNames.at(static_cast<std::size_t>(target));
}

constexpr bool IsAttack(TargetTypeEnum target) { return static_cast<unsigned>(target) > 1; }

}  // namespace game
