#include "content/assets/Loaders.h"

#include "content/assets/BuiltAssets.h"
#include "content/assets/CampaignLoader.h"
#include "content/assets/DataNode.h"
#include "content/assets/ItemLoader.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/HouseAds.h"
#include "content/templates/ItemTemplates.h"
#include "content/templates/ProjectileTemplates.h"
#include "content/templates/TutorialTemplate.h"

namespace content {
namespace {

// Some loaders take whatever files a folder holds, and the game asks for most of their content only when it first
// needs it: a file gone from the folder would show only then, in the middle of a level.
void RequireEveryFile(const std::filesystem::path& assets) {
  for (const std::string_view file : BuiltAssets()) {
    std::error_code unknown;
    const std::filesystem::path path = assets / file;
    if (!std::filesystem::exists(path, unknown)) throw DataError(fmt::format("{}: is missing", path.string()));
  }
}

}  // namespace

engine::Resources LoadResources(const std::filesystem::path& assets) {
  RequireEveryFile(assets);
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

  // Settings.
  LoadAdSettings(assets, resources);

  // Rules.
  AddProjectileTemplates(resources);
  LoadItems(assets, resources);
  AddEnemyTemplates(resources);
  LoadCampaign(assets, resources);

  // Templates.
  AddHouseAdTemplates(resources);
  AddTutorialTemplate(resources);
  AddItemResources(resources);

  return resources;
}

}  // namespace content
