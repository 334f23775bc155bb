// The impact that the dynamite and the missile share.
#pragma once

#include "game/items/kinds/Projectile.h"

namespace game {

// Hits its enemy. With the special power it explodes, and hits every other enemy around as hard.
void ExplosiveImpact(const Projectile& bomb);

}  // namespace game
