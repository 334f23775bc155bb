/*
 * Draws items from a fixed starting value of Random and checks how often each kind comes, what a
 * row holds and which lists are refused. Results are told apart by their address inside `items`,
 * because the two Common entries are equal in content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/board/ItemSelectExtensions.h"

namespace game::ItemSelectExtensions {
namespace {

using enum ItemRarityEnum;

ItemScriptableData Kind(ItemRarityEnum rarity, TargetTypeEnum target = TargetTypeEnum::Closest) {
  return {.rarity = rarity, .targetType = target};
}

TEST(ItemSelectTest, RaritiesComeByTheirWeightsHoweverManyKindsShareThem) {
  const std::vector items{Kind(Common),    Kind(Common), Kind(Rare), Kind(Epic),
                          Kind(Legendary), Kind(Mythic), Kind(Godly)};
  // Entries of one rarity share its weight: at refill 1 the 80 percent of Common become 40 for
  // each of the two. Refills 99 and -1 expect the same row as 10.
  const std::map<int, std::array<double, 7>> percentByRefill{
      {0, {50, 50, 0, 0, 0, 0, 0}},        {1, {40, 40, 15, 5, 0, 0, 0}},       {5, {20, 20, 30, 20, 8, 2, 0}},
      {9, {10, 10, 20, 20, 25, 15, 0}},    {10, {7.5, 7.5, 20, 20, 25, 20, 0}}, {99, {7.5, 7.5, 20, 20, 25, 20, 0}},
      {-1, {7.5, 7.5, 20, 20, 25, 20, 0}},
  };
  Random random(1);
  for (const auto& [refill, percent] : percentByRefill) {
    std::array<int, 7> draws{};
    for (int i = 0; i < 20'000; ++i) ++draws.at(&ChoseRandomItemByPower(items, refill, random) - items.data());
    for (std::size_t i = 0; i < draws.size(); ++i) {
      // Of 20,000 draws, 200 make one percent. A kind listed at 0 gets no tolerance, since even
      // one draw of it is wrong.
      EXPECT_NEAR(draws[i] / 200.0, percent[i], percent[i] == 0 ? 0 : 1) << "refill " << refill << ", kind " << i;
    }
  }
}

TEST(ItemSelectTest, ARowHasTwoAttackItemsUntilTheSecondRerollAndOneFromThen) {
  const std::vector items{Kind(Common), Kind(Common, TargetTypeEnum::Self), Kind(Common, TargetTypeEnum::Economy)};
  Random random(1);
  for (const auto& [rolls, expected] : {std::pair{0, 2}, {1, 2}, {2, 1}}) {
    long fewest = 3;
    for (int i = 0; i < 500; ++i) {
      // Keeps the poorest of 500 rows, which must match the guarantee exactly.
      fewest = std::min(fewest, std::ranges::count(DrawRow(items, 4, rolls, random), items.data()));
    }
    EXPECT_EQ(fewest, expected) << rolls;
  }
}

TEST(ItemSelectTest, WhatCannotBeDrawnIsAnErrorAndNoHang) {
  Random random(1);
  EXPECT_THROW(GetRandomByWeight<char>({{'a', 0}}, random), std::logic_error);
  // Refill 0 gives weight to Common alone, so a lone Rare leaves nothing to draw.
  EXPECT_THROW(DrawRow({Kind(Rare)}, 0, 0, random), std::runtime_error);
  EXPECT_THROW(DrawRow({Kind(Common, TargetTypeEnum::Self)}, 0, 0, random), std::runtime_error);
}

}  // namespace
}  // namespace game::ItemSelectExtensions
