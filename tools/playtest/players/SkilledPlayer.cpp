/*
 * Improves the board by one drag per look until BestMove finds nothing better, then shops, and
 * starts the wave only when Shop buys nothing. Each purchase ends the turn, so the next look
 * judges the changed board afresh. In battle a skill comes before a spin, and both skills draw on
 * the machine's spin energy.
 */
#include "playtest/players/SkilledPlayer.h"

#include "game/battle/BaseEnemyController.h"
#include "game/board/SpinButtonHoldController.h"

namespace playtest {
namespace {

// Distances from the wall, in world units.
constexpr float AtTheWall = 18;
constexpr float Closing = 55;
constexpr float AutoSpinHoldSeconds = 0.6f;

}  // namespace

void SkilledPlayer::PrepareBoard(const GameView& game, const Layout& layout) {
  // The coming wave is included: with 5 waves and the stage at 4 this gives 1, which Shop takes as
  // the last wave.
  const Outlook outlook{.wavesLeft = game.stage->WaveCount() - game.stage->stage,
                        .wallHealth = game.wall->GetCurrentHealth() / PlayerController::MaximumHealth};
  if (const std::optional<Move> move = BestMove(layout, outlook)) return Drag(*move);
  if (!Shop(game, layout, outlook)) Tap(*game.board->playButton);
}

bool SkilledPlayer::Shop(const GameView& game, const Layout& layout, const Outlook& outlook) {
  const GamePlayEconomyController& economy = game.Economy();
  const BoardUIController& board = *game.board;
  const int rollPrice = economy.GetCurrentRollCost();
  const int upgradePrice = economy.GetCurrentSlotUpgradeCost();
  const bool hasRoom = layout.FreeSlots().size() >= 2;
  const bool isLastWave = outlook.wavesLeft == 1;

  // The second upgrade makes another row pay. The others only give room, which is no use without items to fill it.
  const bool wantsUpgrade =
      layout.slotUpgrades == 1 || (!hasRoom && (!isLastWave || economy.GetCurrency() >= upgradePrice + rollPrice));
  if (wantsUpgrade && Tap(*board.upgradeButton)) return true;

  // Below two upgrades it saves while at least 2 waves are left; from two on, only while at least
  // 4 are.
  const int lastWaveToSaveIn = layout.slotUpgrades < 2 ? 2 : 4;
  const bool isSaving = layout.slotUpgrades < RunLimits::SlotUpgrades && outlook.wavesLeft >= lastWaveToSaveIn;
  // Saving stops purchases only on a full board. With two free slots or more it still rolls, as
  // items are needed to fill them.
  if (isSaving && !hasRoom) return false;
  // On a full board energy goes first if it costs at most a third of a roll: up to 10 coins when a
  // roll costs 30.
  if (!hasRoom && economy.GetCurrentEnergyCost() * 3 <= rollPrice && Tap(*board.energyButton)) return true;
  return Tap(*board.rollButton) || (isLastWave && Tap(*board.energyButton));
}

void SkilledPlayer::Fight(const GameView& game) {
  if (UseSkill(game)) return;
  const SlotMachineController& machine = *game.machine;
  const SpinButtonHoldController& hold = *machine.spinButtonAutoHold;
  // Holds the button only while auto-spin is unlocked but not running; otherwise a plain tap spins
  // once the machine is ready.
  if (hold.isAutoSpinEnabled && !hold.isAutoSpinActive && IsOffered(*machine.spinButton)) {
    _rig.Hold(ScreenPointOf(*machine.spinButton), AutoSpinHoldSeconds);
  } else {
    SpinIfReady(game);
  }
}

bool SkilledPlayer::UseSkill(const GameView& game) {
  int attacking = 0;
  int closing = 0;  // And not slowed yet.
  for (const Ref<BaseEnemyController>& enemy : game.stage->enemies) {
    if (!enemy->IsAlive()) continue;
    const float distance = enemy->GetTransform().Position().z - game.wall->GetTransform().Position().z;
    // A boss at the wall reaches the push-back threshold of 3 alone. Further out, it needs two
    // more enemies to reach 5 when there is no energy for both skills.
    const int weight = enemy->GetConfigData().enemyType == EnemyType::Boss ? 3 : 1;
    if (distance < AtTheWall) {
      attacking += weight;
    } else if (distance < Closing && !enemy->IsSlowed()) {
      closing += weight;
    }
  }

  const SlotMachineController& machine = *game.machine;
  const auto energy = static_cast<int>(machine.SpinEnergy());
  if (attacking >= 3 && energy >= SlotMachineController::PushBackCost && Tap(*machine.pushBackButton)) return true;
  // The wind is the better skill, so the snow is for a crowd, or for when there is energy for both.
  const bool canSpare = energy >= SlotMachineController::PushBackCost + SlotMachineController::SlowDownCost;
  return closing >= (canSpare ? 3 : 5) && energy >= SlotMachineController::SlowDownCost && Tap(*machine.slowDownButton);
}

}  // namespace playtest
