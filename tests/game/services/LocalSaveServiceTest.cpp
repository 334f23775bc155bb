/*
 * Checks what the save service keeps, first within one run and then across two runs of the app
 * that share a database file. In the second test, one run saves a full board and switches off
 * sound and haptics, and the next reads them back through newly resolved services.
 */
#include <unistd.h>

#include "game/data/GamePlaySaveData.h"
#include "game/data/PreferenceKeys.h"
#include "game/data/RunLimits.h"
#include "game/services/ILocalSaveService.h"
#include "game/services/ISoundService.h"
#include "platform/storage/SqlitePreferences.h"
#include "support/GameTest.h"

namespace game {
namespace {

using LocalSaveServiceTest = GameTest;

TEST_F(LocalSaveServiceTest, KeepsEachTypeAndFlushesEveryChange) {
  StartWith([] {});
  const Ref<ILocalSaveService> save = Resolve<ILocalSaveService>();
  EXPECT_TRUE(save->Load("flag", true));
  save->Save("text", "words");
  save->Save("share", 0.5f);
  save->Save("flag", true);
  save->Save("count", 2);
  EXPECT_FALSE(devices.preferences.hasUnflushed);
  EXPECT_EQ(save->Load("text", ""), "words");
  EXPECT_EQ(save->Load("share", 0.0f), 0.5f);
  // A bool is stored as the number 1, so it can be read back as an int.
  EXPECT_EQ(save->Load("flag", 0), 1);
  // Just a stored 1 reads as true, so a count of 2 gives false, whatever the default.
  EXPECT_FALSE(save->Load("count", true));

  save->DeleteKey("count");
  EXPECT_FALSE(save->HasKey("count"));
  EXPECT_FALSE(devices.preferences.hasUnflushed);
}

TEST_F(LocalSaveServiceTest, TheRunAndTheSettingsSurviveARestartOnDisk) {
  // The process id keeps test processes that run side by side out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("reelwall-restart-{}", getpid());
  // Each call opens the file with a store of its own and closes the app before that store goes out
  // of scope.
  const auto runApp = [&](const std::function<void()>& play) {
    platform::SqlitePreferences store(folder / "preferences.db");
    preferences = &store;
    StartWith([] {});
    play();
    Close();
  };
  const auto& catalogue = resources->Get<ItemsScriptable>(ItemsScriptable::Path);
  GamePlaySaveData run;
  run.playerHealth = 0.1f;
  run.slotUpgradeCount = RunLimits::SlotUpgrades;
  run.items.assign(RunLimits::Columns, {std::vector<BoardItemSave>(RunLimits::Rows)});
  int slot = 0;
  // Fills one column after another with one item of each kind, which needs the catalogue to fit
  // into Columns times Rows cells.
  for (const ItemScriptableData& item : catalogue.items) {
    run.items[slot / RunLimits::Rows].items[slot % RunLimits::Rows] = {&item, 2};
    ++slot;
  }

  runApp([&] {
    Resolve<ILocalSaveService>()->Save(PreferenceKeys::SavedRun, run.ToJson());
    Resolve<ISoundService>()->SetSoundEnabled(false);
    Resolve<ISoundService>()->SetHapticEnabled(false);
  });
  runApp([&] {
    const std::string text = Resolve<ILocalSaveService>()->Load(PreferenceKeys::SavedRun, "");
    // Needs the catalogue, because the cells of a run point at its definitions.
    EXPECT_EQ(GamePlaySaveData::FromJson(text, catalogue), run);
    EXPECT_FALSE(Resolve<ISoundService>()->IsSoundEnabled());
    EXPECT_FALSE(Resolve<ISoundService>()->IsHapticEnabled());
  });
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game
