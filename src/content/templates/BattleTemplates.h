// What a battle makes afresh each time, enemies apart: the two skills and the damage numbers.
#pragma once

#include "content/kit/Prelude.h"
#include "engine/graphics/FloatingNumber.h"
#include "game/battle/PushBackController.h"
#include "game/battle/SlowSnowController.h"

namespace content {

Template<SlowSnowController> SnowballTemplate();
Template<PushBackController> WindTemplate();
Template<FloatingNumber> DamageNumberTemplate();
Template<FloatingNumber> CriticalNumberTemplate();

}  // namespace content
