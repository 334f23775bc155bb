// Every header of the game starts here: inside namespace game, the engine's names and time literals need no prefix.
#pragma once

#include "engine/Engine.h"

namespace game {

using namespace engine;
using namespace std::chrono_literals;

}  // namespace game
