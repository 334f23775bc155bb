// What each item looks like when it is thrown: its model, trail and particles, for every level.
#pragma once

#include "engine/scene/Resources.h"

namespace content {

// Each is a Template<ItemVisualEffects> at "Items/Effects/" followed by the kind and the level.
void AddProjectileTemplates(engine::Resources& resources);

}  // namespace content
