// Fuzzes the reader of the saved run: any text is read as a run or refused, and a run that is read is written back
// to a text that reads as the same run.
#include <cstdint>

#include "content/assets/DataNode.h"
#include "content/assets/ItemLoader.h"
#include "content/assets/Loaders.h"
#include "content/templates/ProjectileTemplates.h"
#include "fuzz/Fuzzing.h"
#include "game/data/GamePlaySaveData.h"

namespace {

const game::ItemsScriptable& Catalogue() {
  static const game::ItemsScriptable catalogue = [] {
    const auto assets = fuzzing::ShippedAssets();
    engine::Resources resources;
    content::LoadPalette(assets, resources);
    content::LoadSprites(assets, resources);
    content::AddProjectileTemplates(resources);
    return content::ReadItems(content::DataNode::Read(assets / "data/items.json"), resources);
  }();
  return catalogue;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzing::SilenceLog();
  Catalogue();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto run = game::GamePlaySaveData::FromJson(text, Catalogue());
  if (run && game::GamePlaySaveData::FromJson(run->ToJson(), Catalogue()) != run) __builtin_trap();
  return 0;
}
