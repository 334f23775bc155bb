#include "content/assets/DataNode.h"
#include "content/assets/Loaders.h"
#include "platform/storage/ScratchFolder.h"
#include "platform/storage/UserFolder.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// Of each kind that a loader finds by listing its folder, and one that a loader asks for by name.
TEST(LoadersTest, AStartWithoutAFileOfTheAssetsSaysWhichIsMissing) {
  for (const char* file :
       {"sounds/clips/weapons.json", "models/items/weapons.json", "effects/skill.json", "sprites/items/Sword.svg"}) {
    const platform::ScratchFolder scratch;
    const fs::path assets = scratch.path / "assets";
    fs::copy(platform::AssetsFolder(), assets, fs::copy_options::recursive);
    fs::remove(assets / file);
    EXPECT_THAT([&] { LoadResources(assets); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr((assets / file).string())))
        << file;
  }
}

}  // namespace
}  // namespace content
