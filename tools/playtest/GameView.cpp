/*
 * Finds the scene's controllers and keeps them in the world they belong to, so repeated calls are
 * cheap. The functions after that judge what a player could press by asking the pointer which
 * object would receive a touch, and `IsBoardReady` puts the same question about the Play button.
 */
#include "playtest/GameView.h"

#include "game/data/PreferenceKeys.h"
#include "game/services/ITutorialService.h"

namespace playtest {

const GameView& GameView::Current() {
  World& world = World::Current();
  auto& view = world.Get<GameView>();
  // `flow` stands for the whole view: the other references are filled in together with it.
  if (view.flow) return view;

  view.flow = world.Find<GamePlayController>();
  view.stage = view.flow->stageController;
  view.wall = view.flow->playerController;
  view.board = view.flow->boardUIController;
  view.tray = view.board->itemSpawnController;
  view.machine = view.flow->slotMachineController;
  view.reels = view.machine->spinController;
  view.hud = view.flow->uiController;
  view.hints = world.Find<TutorialServiceContainer>();
  return view;
}

bool GameView::IsBoardReady() const { return !flow->IsPlaying() && !IsOver() && IsOffered(*board->playButton); }

Vec2 MiddleOf(const Component& element) {
  const RectTransform& rect = RectTransform::Of(element);
  const Rect area = rect.LocalRect();
  // The centre of the rectangle, wherever its pivot lies: corners (0, 0) and (100, 40) give (50,
  // 20).
  return Camera::Main()->WorldToScreenPoint(rect.LocalToWorld({(area.min + area.max) / 2.0f, 0}));
}

bool IsWithinReach(const Component& element) {
  if (!element.IsLive() || element.GetTransform().WorldScale().x == 0) return false;
  // The receiver must be the element's own object; a child that takes the touch itself makes this
  // false.
  return Pointer::ReceiverAt(MiddleOf(element)).Get() == &element.GetObject();
}

bool IsOffered(const Button& button) { return button.interactable && IsWithinReach(button); }

bool TapIfOffered(Rig& rig, const Button& button) {
  if (!IsOffered(button)) return false;
  rig.Tap(MiddleOf(button));
  return true;
}

void SkipToLevel(Rig& rig, int level) {
  rig.preferences->Write(PreferenceKeys::TutorialStep, ITutorialService::Finished);
  rig.preferences->Write(PreferenceKeys::PlayerLevel, level);
}

}  // namespace playtest
