// The game's advertisements for itself, which the local ad SDK shows: a full-screen card, a banner and a rectangle.
#pragma once

#include "engine/scene/Resources.h"

namespace content {

void AddHouseAdTemplates(engine::Resources& resources);

}  // namespace content
