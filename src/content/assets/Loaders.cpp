#include "content/assets/Loaders.h"

#include "content/assets/CampaignLoader.h"
#include "content/assets/ItemLoader.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/HouseAds.h"
#include "content/templates/ItemTemplates.h"
#include "content/templates/ProjectileTemplates.h"
#include "content/templates/TutorialTemplate.h"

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
