// Fuzzes the reader of one data file, FUZZED_FILE below the assets: each input takes the file's place in a copy of the
// shipped assets, and must load or be refused with a DataError. The loaders before it in the start-up's order run
// once, on the shipped files.
#include <cstdint>

#include "content/assets/CampaignLoader.h"
#include "content/assets/DataNode.h"
#include "content/assets/ItemLoader.h"
#include "content/assets/Loaders.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/ProjectileTemplates.h"
#include "fuzz/Fuzzing.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;
using Step = void (*)(const fs::path& assets, Resources& resources);

// In the order of content::LoadResources.
constexpr Step Steps[] = {
    content::LoadPalette,
    content::LoadSprites,
    content::LoadSounds,
    content::LoadModels,
    content::LoadEffects,
    content::LoadAdSettings,
    [](const fs::path&, Resources& resources) { content::AddProjectileTemplates(resources); },
    content::LoadItems,
    [](const fs::path&, Resources& resources) { content::AddEnemyTemplates(resources); },
    content::LoadCampaign,
};

const Resources& Before() {
  static const Resources before = [] {
    Resources resources;
    for (int step = 0; step < FUZZED_STEP; ++step) Steps[step](fuzzing::ShippedAssets(), resources);
    return resources;
  }();
  return before;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzing::SilenceLog();
  Before();
  fuzzing::CopyOfAssets();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::WriteFile(fuzzing::CopyOfAssets() / FUZZED_FILE, data, size);
  Resources resources = Before();
  try {
    Steps[FUZZED_STEP](fuzzing::CopyOfAssets(), resources);
  } catch (const content::DataError&) {
  }
  return 0;
}
