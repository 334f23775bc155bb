// Fades for the images that dim the screen behind a panel. One takes every press for as long as it is active.
#pragma once

#include "game/core/Prelude.h"

namespace game {

inline Tween ShowBackdrop(Image& backdrop, Color color, float duration) {
  Tween::KillAll(backdrop);
  backdrop.GetObject().SetActive(true);
  backdrop.color = Clear;
  return Tween::Tint(backdrop, color, duration);
}

inline void HideBackdrop(Image& backdrop, float duration) {
  Tween::KillAll(backdrop);
  Tween::Tint(backdrop, Clear, duration).OnComplete(backdrop, [&backdrop] { backdrop.GetObject().SetActive(false); });
}

}  // namespace game
