// Every builder starts here: inside namespace content, the engine's and the game's names need no prefix.
#pragma once

#include "game/core/Prelude.h"

namespace content {

using namespace game;

// A colour of assets/data/palette.json.
inline Color Paint(std::string_view name) { return Load<Color>(name); }

}  // namespace content
