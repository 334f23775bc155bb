// The tutorial's overlay: the pointing hand and the speech bubble.
#pragma once

#include "engine/scene/Resources.h"

namespace content {

void AddTutorialTemplate(engine::Resources& resources);

}  // namespace content
