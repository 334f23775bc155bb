// A wait for "tap anywhere".
#pragma once

#include "engine/async/Task.h"
#include "engine/ui/Pointer.h"

namespace engine {

// Ends in the next frame in which the pointer is pressed, wherever that is.
inline Wait NextPress() {
  static const std::function<bool()> pressed = [] { return Pointer::Current().WasPressedThisFrame(); };
  return WaitUntil(pressed);
}

}  // namespace engine
