// Runs a world in the window, in real time.
#pragma once

#include "engine/scene/World.h"

namespace platform {

class Renderer;
class SdlWindow;

// From now on SIGINT and SIGTERM end the main loop, as closing the window does, even if it has yet to begin. Should the
// process still run a little over a second later, or at a second signal, it exits at once with status 0.
void CatchStopSignals();

// Returns when the player is done. While the window is minimised, the world stands still.
void RunMainLoop(engine::World& world, SdlWindow& window, Renderer& renderer);

}  // namespace platform
