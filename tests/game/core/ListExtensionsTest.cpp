/*
 * Checks the two list shuffles by counting orders over many calls, and by lists that have no
 * second order to offer.
 */
#include <map>
#include <numeric>

#include "game/core/ListExtensions.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using ListExtensionsTest = WorldTest;

TEST_F(ListExtensionsTest, ShuffleGivesEveryOrderEquallyOften) {
  std::map<std::vector<int>, int> counts;
  for (int i = 0; i < 12'000; ++i) {
    std::vector list{1, 2, 3};
    ListExtensions::Shuffle(list);
    ++counts[list];
  }
  EXPECT_EQ(counts.size(), 6U);
  // Three values have 3! = 6 orders, so each is due 12,000 / 6 = 2000 times.
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 2000, 150);
}

TEST_F(ListExtensionsTest, UniqueShuffleMostlyInsistsOnANewOrder) {
  int unchanged = 0;
  for (int i = 0; i < 10'000; ++i) {
    std::vector list{1, 2};
    ListExtensions::UniqueShuffle(list);
    if (list[0] == 1) ++unchanged;
  }
  EXPECT_NEAR(unchanged, 1700, 150);  // Half of the 34% of calls that do not insist.
}

TEST_F(ListExtensionsTest, UniqueShuffleEndsForAnyList) {
  std::vector<int> many(300);
  std::iota(many.begin(), many.end(), 0);
  // An empty, single or all-equal list has no different order, so insisting on one without a bound
  // would never return. Each original is sorted, which lets the sorted result be compared with it.
  for (const std::vector<int>& original : {std::vector<int>{}, {7}, {7, 7, 7}, many}) {
    std::vector<int> list = original;
    for (int i = 0; i < 20; ++i) ListExtensions::UniqueShuffle(list);
    std::ranges::sort(list);
    EXPECT_EQ(list, original);
  }
}

}  // namespace
}  // namespace game
