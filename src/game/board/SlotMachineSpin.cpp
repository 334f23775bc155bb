// SlotMachineController: the spin cycle.
#include "game/board/SlotMachineController.h"
#include "game/board/SlotMachineEffects.h"
#include "game/board/SpinButtonAnimation.h"
#include "game/board/SpinButtonHoldController.h"
#include "game/board/SpinController.h"
#include "game/economy/GamePlayEconomyController.h"

namespace game {

void SlotMachineController::SpinButtonClick() { Spin(); }
void SlotMachineController::HalfPressButton() { spinButtonAnimation->Half(); }
void SlotMachineController::HoldSpinButton() { spinButtonAnimation->Holdd(); }

Task SlotMachineController::Spin() {
  constexpr float SpinPower = 1;

  // Played before the check, so a refused press is heard as well.
  _soundService->PlaySound(SoundTypeEnum::ButtonNeutral);
  if (!_isPlaying || _isSpinning || _spinFreeze) {
    HalfPressButton();
    Vibrate(HapticImpact::Light);
    co_return;
  }

  NoteSpinForTutorial();
  HoldSpinButton();
  Vibrate(HapticImpact::Medium);
  _soundService->PlaySound(_spinSound, 0.2f);

  // Set before the first wait, so a second press during the reels' run is refused.
  _isSpinning = true;
  // The result is settled before the reels move. Pay and jackpot lines both come from it, and the
  // reels are given the same outcome to show.
  const SpinOutcome outcome = spinController->CalculateSpin();
  const int slotUpgrades = _economyController->GetCurrentSlotUpgradeCounter();
  const PaidItems paid = ScanPaylines(outcome, slotUpgrades);
  const std::vector<JackpotLine> lines = FindJackpotLines(outcome, slotUpgrades);
  if (!lines.empty()) slotMachineEffects->JackPotEffect(lines, _jackpotCts.Restart());

  const CompletionSource reelsStopped;
  spinController->Spin(reelsStopped, outcome);
  co_await reelsStopped;
  // The battle may have ended while the reels ran. Then nothing is paid and no automatic spin
  // follows.
  if (!_isPlaying) {
    _isSpinning = false;
    co_return;
  }

  OnSpinButtonResult(paid, SpinPower);
  co_await Delay(1000ms);
  // Has to be cleared before the next automatic spin, which would otherwise be refused by the
  // check above.
  _isSpinning = false;
  if (spinButtonAutoHold->isAutoSpinActive) {
    Spin();
  } else {
    spinButton->interactable = true;
  }
}

}  // namespace game
