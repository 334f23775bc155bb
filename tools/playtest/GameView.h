// The running game's controllers, for tools and tests that look at it.
#pragma once

#include "game/battle/StageController.h"
#include "game/board/BoardUIController.h"
#include "game/board/ItemSpawnController.h"
#include "game/board/SlotMachineController.h"
#include "game/board/SpinController.h"
#include "game/flow/GamePlayController.h"
#include "game/hud/EndPanelUI.h"
#include "game/hud/UIController.h"
#include "game/services/TutorialServiceContainer.h"
#include "playtest/Rig.h"

namespace playtest {

struct GameView {
  // Of the present scene: it is found again after a scene load or a restart, so do not keep it across one.
  static const GameView& Current();

  Ref<GamePlayController> flow;
  Ref<StageController> stage;
  Ref<PlayerController> wall;
  Ref<BoardUIController> board;
  Ref<ItemSpawnController> tray;
  Ref<SlotMachineController> machine;
  Ref<SpinController> reels;
  Ref<UIController> hud;
  Ref<TutorialServiceContainer> hints;

  GamePlayEconomyController& Economy() const { return flow->Economy(); }
  Ref<SlotController> Slot(int column, int row) const { return reels->columns.at(column)->GetSlots().at(row); }

  bool IsWon() const { return hud->winPanel->IsOpen(); }
  bool IsLost() const { return hud->failPanel->IsOpen(); }
  bool IsOver() const { return IsWon() || IsLost(); }
  bool IsInBattle() const { return flow->IsPlaying() && !IsOver(); }
  // The tray has been dealt and Play can be pressed.
  bool IsBoardReady() const;
};

// A screen point.
Vec2 MiddleOf(const Component& element);
// Whether a finger on the middle of it would reach it: it is shown, and nothing covers it.
bool IsWithinReach(const Component& element);
// Within reach, and not greyed.
bool IsOffered(const Button& button);
// Taps the button if it is offered, and says whether it was.
bool TapIfOffered(Rig& rig, const Button& button);

// Sets up the store of a rig that has yet to start: the tutorial is finished, and `level` is the one to play.
void SkipToLevel(Rig& rig, int level);

}  // namespace playtest
