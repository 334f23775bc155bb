/*
 * Turns SDL mouse, touch and window events into calls on the current Pointer. Handle converts
 * positions to screen points, and a press records its source as the holder, so that moves and
 * releases from other sources are dropped. Losing focus, minimising or hiding the window cancels a
 * held contact.
 */
#include "platform/window/PointerInput.h"

#include <SDL_events.h>

#include <limits>

#include "engine/ui/Pointer.h"

namespace platform {
namespace {

using engine::Pointer;

constexpr std::int64_t Mouse = std::numeric_limits<std::int64_t>::min();

// When SDL received the event, which is when the player acted, however late the frame that handles it.
double SecondsOf(const SDL_Event& event) { return event.common.timestamp / 1000.0; }

bool EndsContact(const SDL_WindowEvent& event) {
  return event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED ||
         event.event == SDL_WINDOWEVENT_HIDDEN;
}

}  // namespace

void PointerInput::Handle(const SDL_Event& event, const Viewport& viewport, Vec2 windowSize) {
  // Mouse positions are whole units, so half a unit aims at the middle: x = 0 in a window 100 wide
  // gives 0.005.
  const auto mousePoint = [&](int x, int y) { return viewport.ToScreenPoint((Vec2(x, y) + 0.5f) / windowSize); };
  const auto fingerPoint = [&] { return viewport.ToScreenPoint({event.tfinger.x, event.tfinger.y}); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Press(Mouse, mousePoint(event.button.x, event.button.y), event);
      break;
    case SDL_MOUSEMOTION: Move(Mouse, mousePoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Release(Mouse, mousePoint(event.button.x, event.button.y), event);
      break;
    case SDL_FINGERDOWN: Press(event.tfinger.fingerId, fingerPoint(), event); break;
    case SDL_FINGERMOTION: Move(event.tfinger.fingerId, fingerPoint()); break;
    case SDL_FINGERUP: Release(event.tfinger.fingerId, fingerPoint(), event); break;
    case SDL_WINDOWEVENT:
      if (_holder && EndsContact(event.window)) {
        // With no holder left, the later release of that button or finger is ignored.
        _holder.reset();
        Pointer::Current().Cancel();
      }
      break;
    default: break;
  }
}

void PointerInput::Press(Source source, Vec2 point, const SDL_Event& event) {
  // With multiTouch, finger 2 takes over from finger 1 without a Release between them, and finger
  // 1's later lift does nothing.
  if (_holder && _holder != source && !multiTouch) return;
  _holder = source;
  Pointer::Current().Press(point, SecondsOf(event));
}

void PointerInput::Move(Source source, Vec2 point) const {
  // Without a holder the mouse still moves the pointer, while a finger must have pressed first.
  if (_holder.value_or(Mouse) == source) Pointer::Current().MoveTo(point);
}

void PointerInput::Release(Source source, Vec2 point, const SDL_Event& event) {
  if (_holder != source) return;
  _holder.reset();
  Pointer::Current().Release(point, SecondsOf(event));
}

}  // namespace platform
