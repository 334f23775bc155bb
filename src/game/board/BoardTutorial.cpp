// The tutorial's steps on the board. Each begins by locking everything, and then opens only what it teaches.
#include "game/board/BoardUIController.h"
#include "game/board/ColumnController.h"
#include "game/board/FrameAndHealthBarTutorial.h"
#include "game/board/HowtoPlayUI.h"
#include "game/board/ItemSpawnController.h"
#include "game/board/SlotMachineController.h"
#include "game/board/SpinController.h"
#include "game/board/TutorialStep.h"
#include "game/data/RunLimits.h"
#include "game/economy/GamePlayEconomyController.h"
#include "game/items/SlotController.h"
#include "game/services/ITutorialService.h"

namespace game {
namespace {

Tween Wiggle(Button& button) { return Tween::PunchRotation(button.GetTransform(), {0, 0, 10}, 0.5f, 10, 1); }

}  // namespace

// The tray is not dealt here: that waits for the tap, which reaches DealTray through OnTapToStart.
void BoardUIController::OpenHowToPlay() {
  DisableAllSlotsForTutorial();
  ToggleItemDraggableForTutorial(false, false);
  howtoPlayUI->OnTapToStart.Subscribe(this, &BoardUIController::OnTapToStart);
  howtoPlayUI->GetObject().SetActive(true);
  howtoPlayUI->Reset();
  howtoPlayUI->Open();
}

void BoardUIController::OnTapToStart() { DealTray(); }

// Steps before Play shake the tray, Upgrade wiggles the upgrade button, and OpenItemPage refuses
// without a hint. Spin lets the battle start. Finished is tested by itself, so the order
// comparison does not depend on its value.
bool BoardUIController::TutorialRefusesPlay() {
  const int step = _tutorialService->GetTutorialStep();
  if (step != ITutorialService::Finished && step < TutorialStep::Play) {
    OnUnDraggableHold();
    return true;
  }
  if (step == TutorialStep::Upgrade) OnUnDraggableHoldSecondPhase();
  return step == TutorialStep::Upgrade || step == TutorialStep::OpenItemPage;
}

void BoardUIController::CompleteStep(int step, float delayOfNext) {
  // Makes the call harmless outside its own step, so Roll, Upgrade and Play can make it on every
  // successful press.
  if (_tutorialService->GetTutorialStep() != step) return;
  _tutorialService->SetTutorialStepCompleted();
  CheckTutorial(delayOfNext);
}

void BoardUIController::CheckTutorial(float delay) {
  const int step = _tutorialService->GetTutorialStep();
  // Past SlowDown the board is left as it is, without being locked.
  if (step == ITutorialService::Finished || step > TutorialStep::SlowDown) return;
  DisableAllSlotsForTutorial();
  ToggleItemDraggableForTutorial(false, false);
  _tutorialService->HideBubbleTutorial();
  // A quick player can finish a step before it is shown; it must not come up afterwards.
  _pendingStep.Kill();
  // The step is captured now, while the lock above takes effect at once, so nothing can be dragged
  // during the delay.
  _pendingStep = Tween::DelayedCall(this, delay, [this, step] { ShowStep(step); });
}

void BoardUIController::ShowStep(int step) {
  switch (step) {
    case TutorialStep::PlaceFirst:
      // Columns and rows count from 0: this is the third slot of the first column.
      TeachDrag(0, 2);
      _tutorialService->BubbleTutorial(_slotMachineController->GetColumns()[0]->GetSlots()[2]->GetTransform(),
                                       "Place item to the slot!", 0, {0, 0});
      break;
    case TutorialStep::PlaceSecond: TeachDrag(1, 2); break;
    case TutorialStep::PlaceThird: TeachDrag(2, 2); break;
    // The re-roll lesson starts when the frame and health bar tutorial calls back.
    case TutorialStep::Roll: frameAndHealthBarTutorial->Initialize([this] { TeachRoll(); }); break;
    // Aims at the same slot as PlaceFirst, which already holds an item.
    case TutorialStep::Merge: TeachDrag(0, 2); break;
    case TutorialStep::PlaceFourth: TeachDrag(0, 3); break;
    case TutorialStep::PlaceFifth: TeachDrag(2, 3); break;
    case TutorialStep::Play:
      Wiggle(*playButton);
      PointAt(*playButton, {-240, -50}, "Lets battle!", 0);
      break;
    // Opens the slots but leaves the tray locked, as CheckTutorial set it.
    case TutorialStep::Spin: EnableAllSlotsForTutorial(); break;
    case TutorialStep::Upgrade:
      // Play is enabled although a battle is refused in this step: the press has to reach
      // TutorialRefusesPlay, which then wiggles the upgrade button.
      playButton->interactable = true;
      HighlightUpgradeButton(true);
      upgradeButton->interactable = true;
      PointAt(*upgradeButton, {-100, -100}, "Upgrade spin machine for more slots!", 0);
      break;
    case TutorialStep::OpenItemPage: TeachItemPage(); break;
    // Reached by steps up to SlowDown that have no case above; CheckTutorial stops the later ones.
    default:
      EnableAllSlotsForTutorial();
      ToggleItemDraggableForTutorial(false, true);
      UpdateUIStates();  // Gives back the re-roll, which the upgrade lesson closed.
  }
}

void BoardUIController::PointAt(const Component& target, Vec2 handOffset, std::string text, float delay) {
  _tutorialService->ClickTutorial(target.GetTransform(), handOffset, delay);
  _tutorialService->BubbleTutorial(target.GetTransform(), std::move(text), delay);
}

// Expects the board to be locked already, so that this slot and the tray's first item are the only
// ones opened. The tray must hold at least one item, or at(0) throws.
void BoardUIController::TeachDrag(int column, int row) {
  // Keeps the coins for the re-roll lesson, which comes after the first three drags.
  if (_tutorialService->GetTutorialStep() < TutorialStep::Roll) rollButton->interactable = false;
  SlotController& slot = *_slotMachineController->GetColumns().at(column)->GetSlots().at(row);
  slot.Enable();
  slot.Highlight(true);
  ToggleItemDraggableForTutorial(true, false);
  itemSpawnController->SettleRow();  // After a flick it is still moving, and the hand would start from a gap.
  _tutorialService->DragAndDropTutorial(itemSpawnController->GetItems().at(0)->GetTransform(), slot.GetTransform(),
                                        0.2f);
}

void BoardUIController::TeachRoll() {
  rollButton->interactable = true;
  PointAt(*rollButton, {-240, 50}, "Reroll to get new items!", 0.5f);
  // Enables the button again when the hand appears, unless the player has rolled in the meantime
  // and the step has moved on.
  Tween::DelayedCall(this, 0.5f, [this] {
    if (_tutorialService->GetTutorialStep() == TutorialStep::Roll) rollButton->interactable = true;
  });
}

void BoardUIController::TeachItemPage() {
  // Takes the last filled slot in the order of AllSlots.
  Ref<BaseItem> last;
  for (const Ref<SlotController>& slot : _slotMachineController->spinController->AllSlots()) {
    if (slot->GetItem()) last = slot->GetItem();
  }
  // With no item to point at, the step counts as done; otherwise the tutorial would wait for a
  // hold that cannot happen.
  if (!last) return CompleteStep(TutorialStep::OpenItemPage, 0.2f);
  last->isItemInfoTutorial = true;
  // The item was made undraggable by CheckTutorial, so a hold on it arrives through this signal.
  last->OnUnDraggableItemHold.Subscribe(this, &BoardUIController::OnUnDraggableHoldForClick);
  PointAt(*last, {0, -100}, "You can click on items to see their stats!", 0);
}

void BoardUIController::DisableAllSlotsForTutorial() {
  for (const Ref<SlotController>& slot : _slotMachineController->spinController->AllSlots()) {
    slot->Disable();
    // Locks placed items too, so they cannot be taken out of their slots during a lesson.
    if (const Ref<BaseItem> item = slot->GetItem()) item->SetUnDraggableForTutorial(true);
  }
}

void BoardUIController::EnableAllSlotsForTutorial() {
  const int upgrades = _economyController->GetCurrentSlotUpgradeCounter();
  for (int column = 0; column < RunLimits::Columns; ++column) {
    for (int row = 0; row < RunLimits::Rows; ++row) {
      SlotController& slot = *_slotMachineController->GetColumns().at(column)->GetSlots().at(row);
      // Slots not yet bought are disabled explicitly, as a drag lesson may have enabled one of
      // them.
      RunLimits::IsSlotOpen(column, row, upgrades) ? slot.Enable() : slot.Disable();
      if (const Ref<BaseItem> item = slot.GetItem()) {
        item->SetUnDraggableForTutorial(false);
        item->disableItemInfo = false;
      }
    }
  }
}

// (false, false) locks the tray, (true, false) leaves its first item to be dragged, and (false, true) frees it.
void BoardUIController::ToggleItemDraggableForTutorial(bool skipFirst, bool isDraggable) {
  const std::vector<Ref<BaseItem>>& items = itemSpawnController->GetItems();
  for (const Ref<BaseItem>& item : items) {
    // This method runs for each lesson on the same items, so old subscriptions go first and
    // handlers do not pile up.
    StopListeningTo(*item);
    const bool isExcepted = skipFirst && item == items.front();
    // For (true, false) the first item compares true with false and stays draggable, while the
    // others compare false with false and are locked. For (false, true) each compares false with
    // true and is freed.
    item->SetUnDraggableForTutorial(isExcepted == isDraggable);
    item->disableItemInfo = isExcepted || !isDraggable;
    if (isDraggable) continue;
    if (isExcepted) {
      item->OnItemPlaced.Subscribe(this, &BoardUIController::OnItemPlacedForTutorial);
      item->OnItemReleased.Subscribe(this, &BoardUIController::OnItemReleasedForTutorial);
    } else {
      item->OnUnDraggableItemHold.Subscribe(this, &BoardUIController::OnUnDraggableHold);
    }
  }
}

// Leaves out OnUnDraggableHoldForClick, which removes itself when it runs.
void BoardUIController::StopListeningTo(BaseDraggableObject& item) {
  item.OnUnDraggableItemHold.Unsubscribe(this, &BoardUIController::OnUnDraggableHold);
  item.OnItemPlaced.Unsubscribe(this, &BoardUIController::OnItemPlacedForTutorial);
  item.OnItemReleased.Unsubscribe(this, &BoardUIController::OnItemReleasedForTutorial);
}

void BoardUIController::OnUnDraggableHold() {
  Vibrate(HapticImpact::Heavy);
  for (const Ref<BaseItem>& item : itemSpawnController->GetItems()) item->ShakeTutorial();
}

void BoardUIController::OnUnDraggableHoldSecondPhase() {
  Vibrate(HapticImpact::Heavy);
  // Ends the last wiggle first, so that quick presses do not stack rotations on the button.
  _upgradeButtonTween.Kill(true);
  _upgradeButtonTween = Wiggle(*upgradeButton);
}

void BoardUIController::OnUnDraggableHoldForClick(BaseDraggableObject& sender) {
  // One hold is enough; unsubscribing comes before the step moves on.
  sender.OnUnDraggableItemHold.Unsubscribe(this, &BoardUIController::OnUnDraggableHoldForClick);
  CompleteStep(TutorialStep::OpenItemPage, 0.2f);
}

void BoardUIController::OnItemPlacedForTutorial(BaseDraggableObject& sender) {
  const Ref<BaseItem> item = Ref(sender).As<BaseItem>();
  if (!item) return;
  // Done before anything else, so a release reported after the placement does not show the step
  // again.
  StopListeningTo(sender);
  item->SetUnDraggableForTutorial(true);
  item->LockItem(true);
  // Passes the current step, so the guard in CompleteStep holds and this one handler serves every
  // drag lesson.
  CompleteStep(_tutorialService->GetTutorialStep(), 0);
}

void BoardUIController::OnItemReleasedForTutorial(BaseDraggableObject& sender) {
  StopListeningTo(sender);
  // The step has not advanced, so this locks the board and then shows the same lesson again, which
  // subscribes to the item anew.
  CheckTutorial(0.45f);  // Once it has glided home.
}

}  // namespace game
