/*
 * Reads jackpots off an outcome, and can rearrange one so that it has a jackpot. Lines are found
 * by taking the items of each paying row and sorting them out by kind. Forcing one goes the other
 * way: CandidateGroups looks for a kind in enough columns on any rows, and ArrangeSlotsForJackPot
 * swaps one such group onto a paying row. Both need a cell for every row in every column, with
 * null data for an empty one. No state is kept between calls.
 */
#include "game/board/SpinOutcome.h"

#include <algorithm>

namespace game {
namespace {

struct Position {
  int column;
  int row;
};

// Items of one kind, each in another column.
using Group = std::vector<Position>;

// That item, then the lowest of its kind in every other column.
Group GroupFrom(const SpinOutcome& outcome, Position start) {
  // `start` has to be an occupied cell, as its data is read unchecked.
  const ItemTypeEnum kind = outcome[start.column][start.row].data->type;
  Group group{start};
  for (int column = 0; column < std::ssize(outcome); ++column) {
    if (column == start.column) continue;
    // Row 0 is on top, so the search runs upward from the last row. It ends at -1 if the column
    // lacks the kind.
    int row = static_cast<int>(outcome[column].size()) - 1;
    while (row >= 0 && !outcome[column][row].Holds(kind)) --row;
    if (row >= 0) group.push_back({column, row});
  }
  return group;
}

// One for each item that could be part of a jackpot, so that a kind of which there is more is chosen more often.
std::vector<Group> CandidateGroups(const SpinOutcome& outcome) {
  std::vector<Group> groups;
  for (int column = 0; column < std::ssize(outcome); ++column) {
    for (int row = 0; row < std::ssize(outcome[column]); ++row) {
      if (outcome[column][row].IsEmpty()) continue;
      Group group = GroupFrom(outcome, {column, row});
      // A kind with four items spread over three columns enters four groups, and one with three
      // items enters three, so the first is drawn four times to the other's three.
      if (std::ssize(group) >= ShortestJackpot) groups.push_back(std::move(group));
    }
  }
  return groups;
}

template <class T>
int RandomIndex(const std::vector<T>& list, Random& random) {
  // The upper bound is exclusive. The list must not be empty, as there would be no index to give.
  return random.Next(0, static_cast<int>(list.size()));
}

std::vector<ReelCell> ItemsOnRow(const SpinOutcome& outcome, int row) {
  std::vector<ReelCell> items;
  for (const Reel& reel : outcome) {
    if (!reel.at(row).IsEmpty()) items.push_back(reel[row]);
  }
  return items;
}

}  // namespace

bool IsRowActive(int row, int slotUpgradeCount) {
  return row == 2 || (row == 1 && (slotUpgradeCount == 2 || slotUpgradeCount == 3));
}

std::vector<int> ActiveRows(int slotUpgradeCount) {
  std::vector<int> rows;
  for (int row = 0; row < RunLimits::Rows; ++row) {
    if (IsRowActive(row, slotUpgradeCount)) rows.push_back(row);
  }
  return rows;
}

std::vector<ReelCell> ActiveItems(const SpinOutcome& outcome, int slotUpgradeCount) {
  std::vector<ReelCell> items;
  for (const int row : ActiveRows(slotUpgradeCount)) {
    std::ranges::copy(ItemsOnRow(outcome, row), std::back_inserter(items));
  }
  return items;
}

std::vector<JackpotLine> FindJackpotLines(const SpinOutcome& outcome, int slotUpgradeCount) {
  std::vector<JackpotLine> lines;
  for (const int row : ActiveRows(slotUpgradeCount)) {
    // Each pass removes the front item's kind entirely, so the loop ends. From A B A A B the first
    // pass takes three A, a line; the second takes two B, which are too few and are dropped.
    for (std::vector<ReelCell> rest = ItemsOnRow(outcome, row); !rest.empty();) {
      // The kind is copied into the lambda because erase_if overwrites the front element while it
      // runs.
      const auto isOfKind = [kind = rest.front().data->type](const ReelCell& cell) { return cell.Holds(kind); };
      JackpotLine line;
      std::ranges::copy_if(rest, std::back_inserter(line), isOfKind);
      std::erase_if(rest, isOfKind);
      if (std::ssize(line) >= ShortestJackpot) lines.push_back(std::move(line));
    }
  }
  return lines;
}

bool CheckForJackpots(const SpinOutcome& outcome, int slotUpgradeCount) {
  return !FindJackpotLines(outcome, slotUpgradeCount).empty();
}

bool CheckForPossibleJackPots(const SpinOutcome& outcome) { return !CandidateGroups(outcome).empty(); }

void ArrangeSlotsForJackPot(SpinOutcome& outcome, int slotUpgradeCount, Random& random) {
  const std::vector<Group> groups = CandidateGroups(outcome);
  if (groups.empty()) return;
  const std::vector<int> rows = ActiveRows(slotUpgradeCount);
  const int payingRow = rows[RandomIndex(rows, random)];
  Group group = groups[RandomIndex(groups, random)];

  // A gift is never the whole of a long line: that is left to luck.
  if (std::ssize(group) > ShortestJackpot) {
    // The upper bound is exclusive: a group of five keeps 3 or 4, a group of four keeps 3.
    const int keep = random.Next(ShortestJackpot, static_cast<int>(group.size()));
    while (std::ssize(group) > keep) group.erase(group.begin() + RandomIndex(group, random));
  }
  // Each position is in another column, so no swap disturbs another. An item already on the paying
  // row is swapped with itself.
  for (const auto [column, row] : group) std::swap(outcome[column][payingRow], outcome[column][row]);
}

}  // namespace game
