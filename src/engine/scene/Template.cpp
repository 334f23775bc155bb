/*
 * Ties the postponing of hooks to a scope, which ends it even when a builder throws.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Hooks.h"
#include "engine/scene/World.h"

namespace engine {

BuildScope::BuildScope() { World::Current().GetHooks().BeginBuild(); }
BuildScope::~BuildScope() { World::Current().GetHooks().EndBuild(); }

}  // namespace engine
