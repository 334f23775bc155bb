// The pieces from which the field and its templates are put together. A parent may be given as any component on it.
#pragma once

#include "content/kit/Prelude.h"
#include "engine/device/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"

namespace content {

Transform& AddEmpty(const Component& parent, std::string name, Vec3 at = Vec3(0));
MeshRenderer& AddModel(const Component& parent, std::string_view model, Vec3 at = Vec3(0));
// In the world or on a canvas. It waits to be played.
ParticleSystem& AddEffect(const Component& parent, std::string_view effect, Vec3 at = Vec3(0));
// On the parent's own object.
AudioSource& AddSound(const Component& parent, std::string_view clip);

}  // namespace content
