#include "content/assets/Loaders.h"

namespace content {

engine::Resources LoadResources(const std::filesystem::path& assets) {
  engine::Resources resources;
  // Art.
  LoadPalette(assets, resources);
  LoadSprites(assets, resources);

  // Sound.
  LoadSounds(assets, resources);

  // Shapes.
  LoadModels(assets, resources);

  // Effects.
  LoadEffects(assets, resources);

  // Rules.

  // Templates.

  return resources;
}

}  // namespace content
