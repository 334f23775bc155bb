// The bounds of one run: what the machine, the wall and the purchases can reach.
#pragma once

namespace game::RunLimits {

inline constexpr int Columns = 5;
inline constexpr int Rows = 4;
inline constexpr int SlotUpgrades = 3;
inline constexpr int EnergyUpgrades = 20;
inline constexpr float WallHealth = 250;
// Beyond what any run earns. A run holds no more, so that the saved run can always be read back.
inline constexpr int Coins = 100'000'000;
// A dealt row of three, and every item of the machine dragged back.
inline constexpr int TrayItems = 3 + Columns * Rows;

// Row 0 is on top. The upgrades open the fourth column's lower rows, then the top row, then the fifth column.
constexpr bool IsSlotOpen(int column, int row, int slotUpgrades) {
  if (column == Columns - 1) return slotUpgrades >= 3;
  if (row == 0) return slotUpgrades >= 2;
  return column < Columns - 2 || slotUpgrades >= 1;
}

}  // namespace game::RunLimits
