/*
 * Reveals the pop-up part by part with staggered tweens, enables the button after the closing
 * line, and on a click shrinks away before running the stored action.
 */
#include "game/board/AutoSpinTutorialController.h"

namespace game {

void AutoSpinTutorialController::Initialize(std::function<void()> action) {
  _action = std::move(action);
  okButton->OnClick.Subscribe(this, &AutoSpinTutorialController::OkButtonClicked);
}

void AutoSpinTutorialController::Open() {
  GetObject().SetActive(true);
  Tween::Fade(bg, 0.95f, 0.25f);
  Tween::Scale(title, 1, 0.35f).SetDelay(0.25f);
  Tween::Scale(info, 1, 0.35f).SetDelay(0.5f);
  Tween::Scale(text, 1, 0.25f).SetDelay(2.5f).OnComplete(this, [this] { okButton->interactable = true; });
}

void AutoSpinTutorialController::OkButtonClicked() {
  // A second click during the shrink would otherwise run the action twice.
  if (_isClosed) return;
  _isClosed = true;
  Tween::Scale(GetTransform(), 0, 0.2f).OnComplete(this, [this] {
    GetObject().SetActive(false);
    _action();
  });
}

}  // namespace game
