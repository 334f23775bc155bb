// The two panels that end an attempt at a level. They only animate and pass clicks on.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class EndPanelUI : public Component {
 public:
  using Action = std::function<void()>;

  Ref<Image> fadeBackground;
  Color fadeColor;
  Ref<RectTransform> failPanel;  // The body, of either panel.

  // From the call that opens it until the one that closes it.
  bool IsOpen() const { return _isOpen; }

 protected:
  void Open(float delay);
  void Close();
  // `action` may be empty.
  void Bind(Button& button, Action action);

 private:
  bool _isOpen = false;
};

class FailPanelUI : public EndPanelUI {
 public:
  Ref<Button> tryAgainButton;
  Ref<Button> reviveButton;

  void Initialize(Action tryAgain, Action onRevive);
  void OpenFailPanel(float delay);
  void CloseFailPanel() { Close(); }
};

class SuccessPanelUI : public EndPanelUI {
 public:
  Ref<Button> nextLevelButton;
  Ref<Image> chapterFillImage;

  // `currentLevel` counts from 1 within a chapter of `maxLevel`. The fill shows how far the next level is.
  void Initialize(Action nextLevel, int currentLevel, int maxLevel);
  void OpenSuccessPanel(float delay);
  void CloseSuccessPanel() { Close(); }
};

}  // namespace game
