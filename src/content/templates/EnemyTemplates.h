// One template for each creature, registered under the name by which enemies.json asks for it.
#pragma once

#include <string_view>

#include "engine/scene/Resources.h"

namespace content {

void AddEnemyTemplates(engine::Resources& resources);

// Whether that template has the effect that a bomber's death plays.
bool HasBlastEffect(std::string_view enemyTemplate);

}  // namespace content
