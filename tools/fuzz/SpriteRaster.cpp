// Fuzzes the drawings: each input is a sprite's SVG file. The loader refuses it with a DataError or accepts it, and
// what it accepts is rasterised in each look that the game uses.
#include "platform/render/SpriteRaster.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "content/assets/DataNode.h"
#include "content/assets/Loaders.h"
#include "fuzz/Fuzzing.h"

namespace {

namespace fs = std::filesystem;

fs::path Assets() {
  static const fs::path assets = [] {
    const fs::path copy = fuzzing::CopyOfAssets();
    std::ofstream(copy / "sprites/sprites.json") << R"({"fuzzed": {"file": "fuzzed.svg"}})";
    return copy;
  }();
  return assets;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzing::SilenceLog();
  Assets();
  // SDL keeps each thread's last error in memory that it allocates once: let that happen before the leak checks.
  platform::RasterizeSvg(engine::Sprite{.svg = "<svg", .size = {1, 1}}, 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::WriteFile(Assets() / "sprites/fuzzed.svg", data, size);
  engine::Resources resources;
  try {
    content::LoadPalette(Assets(), resources);
    content::LoadSprites(Assets(), resources);
  } catch (const content::DataError&) {
    return 0;
  }
  // As the game does, by the longer side.
  const auto& sprite = resources.Get<engine::Sprite>("fuzzed");
  constexpr float LongerSide = 64;
  const int width = std::max(1, static_cast<int>(LongerSide * sprite.size.x / std::max(sprite.size.x, sprite.size.y)));
  for (const auto look : {platform::SpriteLook::Plain, platform::SpriteLook::Swollen, platform::SpriteLook::Rim}) {
    platform::Rasterize(sprite, width, look);
  }
  return 0;
}
