#include "content/assets/Loaders.h"

namespace content {

engine::Resources LoadResources([[maybe_unused]] const std::filesystem::path& assets) {
  engine::Resources resources;
  // Art.

  // Sound.
  LoadSounds(assets, resources);

  // Shapes.

  // Effects.

  // Rules.

  // Templates.

  return resources;
}

}  // namespace content
