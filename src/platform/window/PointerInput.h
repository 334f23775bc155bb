// Makes the one pointer of the current world out of the left mouse button and any number of fingers.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/window/Viewport.h"

union SDL_Event;

namespace platform {

class PointerInput {
 public:
  // Whether a further finger takes the pointer over, or is ignored.
  bool multiTouch = true;

  // `windowSize` is in the units of mouse events. Events that are not about the pointer are ignored.
  void Handle(const SDL_Event& event, const Viewport& viewport, Vec2 windowSize);

 private:
  // A finger's id, or the mouse.
  using Source = std::int64_t;

  void Press(Source source, Vec2 point, const SDL_Event& event);
  void Move(Source source, Vec2 point) const;
  void Release(Source source, Vec2 point, const SDL_Event& event);

  std::optional<Source> _holder;
};

}  // namespace platform
