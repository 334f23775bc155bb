// Whether the window must be given the whole picture, or still holds the last one so that what changed will do.
#pragma once

#include "platform/render/Prelude.h"

namespace platform {

class WholePictureDue {
 public:
  // The window has been shown, moved, resized or uncovered.
  void OnWindowChanged() { _wholeOwed = WholeAfterChange; }
  void OnWholeShown(PixelSize window) {
    if (_wholeOwed > 0) --_wholeOwed;
    _shownWindow = window;
  }

  bool IsWindowCurrent(PixelSize window) const { return _wholeOwed == 0 && window == _shownWindow; }

 private:
  // A driver that draws in software learns the window's new size only at the swap after the change, so the first
  // whole picture may be cut to the old size. The second one fills the window.
  static constexpr int WholeAfterChange = 2;

  int _wholeOwed = WholeAfterChange;
  PixelSize _shownWindow{0};
};

}  // namespace platform
