#include "playtest/players/OrdinaryPlayer.h"

#include "game/battle/BaseEnemyController.h"
#include "playtest/players/Appraisal.h"

namespace playtest {
namespace {

// Distance from the wall, in world units, within which enemies are a crowd worth a skill.
constexpr float Near = 40;
constexpr int Crowd = 4;

// Any two twins in sight: one on the tray over one in the machine, two in the machine, or two on the tray.
std::optional<Move> Twins(const Layout& layout) {
  std::vector<Place> items = layout.TrayItems();
  for (const Place slot : layout.OpenSlots()) {
    if (layout.At(slot)) items.push_back(slot);
  }
  for (const Place from : items) {
    for (const Place to : items) {
      if (from != to && layout.At(from).MergesWith(layout.At(to))) return Move{from, to};
    }
  }
  return std::nullopt;
}

}  // namespace

void OrdinaryPlayer::PrepareBoard(const GameView& game, const Layout& layout) {
  if (const std::optional<Move> move = Twins(layout)) return Drag(*move);
  const std::vector<Place> free = layout.FreeSlots();
  if (!layout.tray.empty() && !free.empty()) return Drag({layout.TrayItems().front(), free.front()});
  if (Shop(game, layout)) return;
  // Play is refused without a weapon, so it must then make room for one.
  if (const std::optional<Move> move = layout.HasWeapon() ? std::nullopt : BestMove(layout, {})) return Drag(*move);
  Tap(*game.board->playButton);
}

bool OrdinaryPlayer::Shop(const GameView& game, const Layout& layout) {
  const GamePlayEconomyController& economy = game.Economy();
  const BoardUIController& board = *game.board;
  const bool hasRoom = !layout.FreeSlots().empty();
  if (!hasRoom && !layout.tray.empty() && Tap(*board.upgradeButton)) return true;

  // Coins that an upgrade it needs now would take are not to spare.
  const bool wantsUpgrade = !hasRoom && layout.slotUpgrades < RunLimits::SlotUpgrades;
  const int kept = wantsUpgrade ? economy.GetCurrentSlotUpgradeCost() : 0;
  if (_hasRolled || economy.GetCurrency() - economy.GetCurrentRollCost() < kept) return false;
  _hasRolled = Tap(*board.rollButton);
  return _hasRolled;
}

void OrdinaryPlayer::Fight(const GameView& game) {
  _hasRolled = false;
  if (!UseSkill(game)) SpinIfReady(game);
}

bool OrdinaryPlayer::UseSkill(const GameView& game) {
  int near = 0;
  for (const Ref<BaseEnemyController>& enemy : game.stage->enemies) {
    const float distance = enemy->GetTransform().Position().z - game.wall->GetTransform().Position().z;
    if (enemy->IsAlive() && distance < Near) ++near;
  }
  if (near < Crowd) return false;
  const SlotMachineController& machine = *game.machine;
  return Tap(*machine.pushBackButton) || Tap(*machine.slowDownButton);
}

}  // namespace playtest
