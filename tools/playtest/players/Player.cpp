/*
 * Turns looking at the screen into one gesture at a time. Act counts down a pause frame by frame,
 * and when it has run out LookAndAct takes the first thing that applies: a held pointer, something
 * in the way, a tutorial hint, the battle, then the board. For the board it reads the items into a
 * Layout, which the subclass answers with a tap or a Move. Drag turns that Move back into live
 * items through the tray list kept from the same look.
 */
#include "playtest/players/Player.h"

#include <stdexcept>

#include "game/board/AutoSpinTutorialController.h"
#include "game/hud/SettingsMenuUI.h"
#include "game/items/ItemInfoPopup.h"
#include "playtest/Drag.h"
#include "playtest/players/CarelessPlayer.h"
#include "playtest/players/Hints.h"
#include "playtest/players/OrdinaryPlayer.h"
#include "playtest/players/SkilledPlayer.h"
#include "sdk/local/HouseCard.h"

namespace playtest {
namespace {

// In seconds.
constexpr float ReactionTime = 0.25f;
constexpr float BoardThinkingTime = 0.8f;  // Longer than any glide, and than the tutorial takes to show its next hint.
constexpr float LongestLevel = 30 * 60;

}  // namespace

void Player::Act() {
  if (_pauseLeft <= 0) {
    // Set before looking, so that LookAndAct can replace these 0.25 seconds with the longer 0.8
    // after a board move or a hint.
    Pause(ReactionTime);
    LookAndAct();
  }
  _pauseLeft -= _rig.frameSeconds;
  _rig.Step();
}

bool Player::PlayUntil(const std::function<bool()>& condition, float seconds) {
  // The wall clock, unlike the game's, runs behind an advertisement and across a restart.
  const double end = _rig.devices.wallClock.utcSeconds + seconds;
  // The condition is asked before the clock, so an act that runs past the limit still counts if it
  // brought the condition about.
  while (!condition()) {
    if (_rig.devices.wallClock.utcSeconds >= end) return false;
    Act();
  }
  return true;
}

bool Player::FinishLevel() {
  return PlayUntil([] { return GameView::Current().IsOver(); }, LongestLevel);
}

void Player::LookAndAct() {
  if (Pointer::Current().IsHeld()) return LetGo(_rig);
  const GameView& game = GameView::Current();
  if (CloseWhatIsInTheWay(game) || FollowHints(_rig, game)) return Pause(BoardThinkingTime);
  if (game.IsInBattle()) return Fight(game);
  // Only the short reaction pause is left running here, so the board is looked at again soon.
  if (!game.IsBoardReady()) return;
  PrepareBoard(game, LookAtBoard(game));
  Pause(BoardThinkingTime);
}

bool Player::CloseWhatIsInTheWay(const GameView& game) {
  if (const Ref<Transform> cover = World::Current().Cover()) {
    Tap(*cover->GetObject().GetComponentInChildren<sdk::HouseCard>()->continueButton);
    return true;
  }
  if (Tap(*game.hud->settingsMenu->settingMenuCloseButton) ||
      Tap(*game.machine->autoSpinTutorialController->okButton)) {
    return true;
  }
  if (game.IsWon() && Tap(*game.hud->winPanel->nextLevelButton)) return true;
  if (game.IsLost() && Tap(*game.hud->failPanel->tryAgainButton)) return true;

  // Searching the scene is slow, and a page would cover the spin button.
  if (game.IsInBattle() && IsWithinReach(*game.machine->spinButton)) return false;
  const std::vector<Ref<ItemInfoPopup>> pages = World::Current().FindAll<ItemInfoPopup>();
  // Gives true even if the button did not take the tap, so that neither hints nor moves are tried
  // while a page is open. Further pages wait for later acts.
  if (!pages.empty()) Tap(*pages.back()->closeButton);
  return !pages.empty();
}

Layout Player::LookAtBoard(const GameView& game) {
  const auto pieceOf = [](const BaseItem& item) { return Piece{&item.GetConfigData(), item.activeData->level}; };

  Layout layout;
  layout.slotUpgrades = game.Economy().GetCurrentSlotUpgradeCounter();
  for (const Place slot : layout.OpenSlots()) {
    if (const Ref<BaseItem> item = game.Slot(slot.column, slot.row)->GetItem()) layout.At(slot) = pieceOf(*item);
  }
  _trayItems = game.tray->GetItems();
  // Filtered before the pieces are copied, so that layout.tray[i] and _trayItems[i] stand for the
  // same item.
  std::erase_if(_trayItems, [](const Ref<BaseItem>& item) { return !IsWithinReach(*item); });
  for (const Ref<BaseItem>& item : _trayItems) layout.tray.push_back(pieceOf(*item));
  return layout;
}

// The move must come from the layout last looked at, and its start must hold an item, since tray
// rows index _trayItems.
void Player::Drag(Move move) {
  const GameView& game = GameView::Current();
  BaseItem& item =
      move.from.IsTray() ? *_trayItems.at(move.from.row) : *game.Slot(move.from.column, move.from.row)->GetItem();
  if (move.to.IsTray()) {
    DragItem(_rig, item, *_trayItems.at(move.to.row));
  } else {
    DragItem(_rig, item, *game.Slot(move.to.column, move.to.row));
  }
}

// The button's rim fills until the machine takes the next spin.
bool Player::SpinIfReady(const GameView& game) { return !game.machine->IsSpinning() && Tap(*game.machine->spinButton); }

// The player keeps a reference to the rig, so the rig must outlive it.
std::unique_ptr<Player> MakePlayer(std::string_view name, Rig& rig) {
  if (name == "skilled") return std::make_unique<SkilledPlayer>(rig);
  if (name == "ordinary") return std::make_unique<OrdinaryPlayer>(rig);
  if (name == "careless") return std::make_unique<CarelessPlayer>(rig);
  throw std::invalid_argument(fmt::format("There is no player \"{}\": choose skilled, ordinary or careless", name));
}

}  // namespace playtest
