/*
 * Checks how spins of the slot machine are planned, mostly by counting results over thousands of
 * seeded spins. The fixture turns short column texts into a machine and owns the items behind its
 * cells. The spin tests plan an outcome from that machine and call CountSpin afterwards where the
 * jackpot counter has to move on. The last two tests need no planner: they look for lines on fixed
 * boards and force a line onto one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "game/board/SpinPlanner.h"

namespace game {
namespace {

using testing::ElementsAre;

class SpinPlannerTest : public testing::Test {
 protected:
  static constexpr int Spins = 20'000;

  // One text for each column, top first. 'a' to 'f' are attack kinds, 'h' is a wall kind, '.' an empty slot.
  SpinOutcome Machine(const std::vector<std::string_view>& columns) {
    SpinOutcome machine;
    for (const std::string_view column : columns) {
      Reel& reel = machine.emplace_back();
      for (const char symbol : column) reel.push_back({symbol == '.' ? nullptr : &NewItem(symbol)});
    }
    return machine;
  }

  // Compares items by address, so two items of one kind still differ and a swap between columns
  // would show. Erasing by key removes all empty cells at once.
  static std::multiset<const ItemLevelData*> ItemsOf(const Reel& reel) {
    std::multiset<const ItemLevelData*> items;
    for (const ReelCell& cell : reel) items.insert(cell.data);
    items.erase(nullptr);
    return items;
  }

 private:
  const ItemLevelData& NewItem(char symbol) {
    // The size is read before the new item is in, so levels run 1, 2, 3, 1 in reading order: the
    // third symbol sees size 2 and gets 1 + 2 = 3.
    return _items.emplace_back(
        ItemLevelData{.type = static_cast<ItemTypeEnum>(symbol - 'a'),
                      .level = 1 + static_cast<int>(_items.size() % 3),
                      .targetType = symbol < 'h' ? TargetTypeEnum::Random : TargetTypeEnum::Self});
  }

  // Must be a deque: adding at its end leaves references to earlier items valid, and the cells
  // point at them while more are added.
  std::deque<ItemLevelData> _items;
};

TEST_F(SpinPlannerTest, EveryColumnKeepsItsOwnItemsAndClosedSlotsStayEmpty) {
  const SpinOutcome open = Machine({"aab", "a.h", "cba", "..a", ""});
  SpinPlanner planner(Random(1));
  for (int spin = 0; spin < 2000; ++spin) {
    const SpinOutcome outcome = planner.Plan(open, 1);
    planner.CountSpin();
    for (std::size_t column = 0; column < open.size(); ++column) {
      // Three slots go in and four come out, the top one closed at one upgrade. The column without
      // items has to come back as four empty cells too.
      ASSERT_EQ(outcome.at(column).size(), 4);
      ASSERT_TRUE(outcome[column][0].IsEmpty());
      ASSERT_EQ(ItemsOf(outcome[column]), ItemsOf(open[column]));
    }
  }
}

TEST_F(SpinPlannerTest, FromThreeArmedColumnsOnOnlyFifteenDudsInAHundredStand) {
  // Without upgrades one slot in three pays, so an item misses with 2/3. Two armed columns both
  // miss in 4/9 of the spins, and all of those stand. Three miss in 8/27, of which 15 in 100
  // stand. At two upgrades two rows of four pay, hence (1/2)^3 = 1/8.
  const struct {
    std::vector<std::string_view> columns;
    int upgrades;
    double dudRate;
  } cases[] = {
      {{"a..", "b..", "h.."}, 0, 4.0 / 9},
      {{"a..", "b..", "ch."}, 0, 0.15 * 8 / 27},
      {{"a...", "b...", "c..."}, 2, 0.15 / 8},
  };
  for (const auto& c : cases) {
    const SpinOutcome open = Machine(c.columns);
    SpinPlanner planner(Random(2));
    int duds = 0;
    for (int spin = 0; spin < Spins; ++spin) {
      const auto attacks = [](const ReelCell& cell) { return IsAttack(cell.data->targetType); };
      duds += std::ranges::none_of(ActiveItems(planner.Plan(open, c.upgrades), c.upgrades), attacks) ? 1 : 0;
    }
    EXPECT_NEAR(duds / double{Spins}, c.dudRate, 0.12 * c.dudRate);
  }
}

TEST_F(SpinPlannerTest, AJackpotIsForcedOnePercentMoreOftenWithEverySpinSinceTheLast) {
  const SpinOutcome open = Machine({"h..", "h..", "h.."});
  constexpr double Natural = 1.0 / 27;
  // After a jackpot the counter stands at 1 for the next spin.
  double meanGap = 0;
  // The mean gap is the sum of the chances that the wait reaches each spin. The first adds 1 and
  // fails with 26/27 * 0.98, about 0.944, which the second then adds. At counter 99 the forced
  // share is 100/100, so nothing is left to sum.
  double stillWaiting = 1;
  for (int counter = 1; counter <= 99; ++counter) {
    meanGap += stillWaiting;
    stillWaiting *= (1 - Natural) * (1 - (counter + 1) / 100.0);
  }

  SpinPlanner planner(Random(3));
  int jackpots = 0;
  int jackpotsOnAFirstSpin = 0;
  for (int spin = 0; spin < Spins; ++spin) {
    jackpots += CheckForJackpots(planner.Plan(open, 0), 0) ? 1 : 0;
    planner.CountSpin();
    // A new planner for each seed has its counter still at 0, so forcing adds 1% of the rest to
    // 1/27, about 0.047 in all.
    jackpotsOnAFirstSpin += CheckForJackpots(SpinPlanner(Random(spin)).Plan(open, 0), 0) ? 1 : 0;
  }
  EXPECT_NEAR(double{Spins} / jackpots, meanGap, 0.35);
  EXPECT_NEAR(jackpotsOnAFirstSpin / double{Spins}, Natural + (1 - Natural) * 0.01, 0.004);
}

TEST_F(SpinPlannerTest, LinesAreOfOneKindAtAnyLevelsOnAPayingRow) {
  // Row 1 reads a b a a a and row 2 reads b . b b b, so a line may skip a column. Rows 0 and 3
  // hold three of a kind and do not pay. One upgrade pays on row 2 alone, two on both.
  const SpinOutcome outcome = Machine({"cab.", "cb.d", "cabd", ".abd", ".ab."});
  const auto lengths = [&](int upgrades) {
    std::vector<std::size_t> found;
    for (const JackpotLine& line : FindJackpotLines(outcome, upgrades)) found.push_back(line.size());
    return found;
  };
  EXPECT_THAT(lengths(1), ElementsAre(4));
  EXPECT_THAT(lengths(2), ElementsAre(4, 4));
  EXPECT_FALSE(CheckForJackpots(Machine({".aa.", ".aa.", ".ab."}), 1));
  // There are four 'a' here, but in only two columns, and a line takes one item from each column.
  EXPECT_FALSE(CheckForPossibleJackPots(Machine({"aaab", "a..c", "bc.d"})));
}

TEST_F(SpinPlannerTest, AForcedLineLandsOnEitherPayingRowAndIsNeverAllFive) {
  const SpinOutcome before = Machine({"a...", "a...", "...a", "a...", "...a"});
  Random random(4);
  std::set<std::pair<int, long>> rowsAndLengths;
  for (int i = 0; i < 200; ++i) {
    SpinOutcome outcome = before;
    ArrangeSlotsForJackPot(outcome, 3, random);
    // Without upgrades only row 2 pays, so a miss here means row 1. Five items cannot make two
    // lines of three, so the first line is the only one, and at(0) throws if there is none.
    const int row = CheckForJackpots(outcome, 0) ? 2 : 1;
    rowsAndLengths.emplace(row, std::ssize(FindJackpotLines(outcome, 3).at(0)));
  }
  EXPECT_THAT(rowsAndLengths, ElementsAre(std::pair(1, 3), std::pair(1, 4), std::pair(2, 3), std::pair(2, 4)));
}

}  // namespace
}  // namespace game
