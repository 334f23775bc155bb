// A fixture with the real tray and reels and nothing else. Items are written as kind and level: "Sword2".
#pragma once

#include <map>

#include "content/scenes/ReelsSection.h"
#include "content/scenes/TraySection.h"
#include "game/data/PreferenceKeys.h"
#include "game/economy/GamePlayEconomyController.h"
#include "game/services/ITutorialService.h"
#include "playtest/Drag.h"
#include "support/GameTest.h"

namespace game {

// StartBoard comes first, because the tray and reels are unset until its scene is built. A test
// then acts on the items and compares CurrentLayout, or the layouts in `announced`, with one that
// it writes out.
class BoardTest : public GameTest {
 protected:
  struct Layout {
    std::vector<std::string> tray;
    std::map<std::pair<int, int>, std::string> slots;  // By column and row.

    bool operator==(const Layout&) const = default;
    // GoogleTest finds this by argument-dependent lookup and uses it to show the items when a
    // comparison fails.
    friend void PrintTo(const Layout& layout, std::ostream* out) {
      *out << testing::PrintToString(layout.tray) << testing::PrintToString(layout.slots);
    }
  };

  // The tray is not yet filled. With no `save`, it is a new run.
  void StartBoard(const GamePlaySaveData* save = nullptr, int slotUpgrades = 0) {
    preferences->Write(PreferenceKeys::TutorialStep, tutorialStep);
    StartWith([this, slotUpgrades] {
      // Indexed by the number of slot upgrades, from 0 to 3: two upgrades give 1285 by 1050.
      constexpr std::array<Vec2, 4> CabinetSizes{{{1020, 850}, {1285, 850}, {1285, 1050}, {1550, 1050}}};
      const content::Stage stage = content::BuildStage();
      stage.machine.SetLocalScale(1.15f);
      stage.cabinet.SetSizeDelta(CabinetSizes.at(slotUpgrades));
      tray = content::BuildTray(stage).tray;
      reels = content::BuildReels(stage, *tray).spinController;
    });
    // The scene's callback sets both references, and the lines below dereference them.
    RunUntil([this] { return static_cast<bool>(tray); }, 1);
    economy.Initialize(save);
    tray->Initialize(economy, save);
    reels->Initialize(Catalogue(), economy, save);
    // Subscribed after both Initialize calls, so changes announced during those are not recorded.
    tray->changeOnBoard.Subscribe(tray, [this] { announced.push_back(CurrentLayout()); });
  }

  // A restored run, with everything at rest.
  void StartBoard(const Layout& layout, int slotUpgrades = 0) {
    GamePlaySaveData save{.slotUpgradeCount = slotUpgrades};
    // The whole grid is made first, so that a slot can be filled by its indices and those not
    // named stay empty. A layout with {1, 2} as "Sword2" fills row 2 of column 1.
    save.items.assign(RunLimits::Columns, {std::vector<BoardItemSave>(RunLimits::Rows)});
    for (const auto& [at, name] : layout.slots) save.items[at.first].items[at.second] = Parse(name);
    for (const std::string& name : layout.tray) save.itemsOnSpawner.push_back(Parse(name));
    StartBoard(&save, slotUpgrades);
    tray->SpawnItem();
    Run(1);
    // Filling the tray may announce changes and play sounds. They are dropped so that a test sees
    // only what it causes itself.
    announced.clear();
    devices.audio.played.clear();
  }

  // Empty slots get no entry, so a layout written in a test names just the occupied ones.
  Layout CurrentLayout() const {
    Layout layout;
    for (const Ref<BaseItem>& item : tray->GetItemsInRow()) layout.tray.push_back(Name(*item));
    for (int column = 0; column < RunLimits::Columns; ++column) {
      for (int row = 0; row < RunLimits::Rows; ++row) {
        if (const Ref<BaseItem> item = Slot(column, row).GetItem()) layout.slots[{column, row}] = Name(*item);
      }
    }
    return layout;
  }

  SlotController& Slot(int column, int row) const { return *reels->GetColumns().at(column)->GetSlots().at(row); }
  BaseItem& InSlot(int column, int row) const { return *Slot(column, row).GetItem(); }
  // Counts in the order of GetItems, while Layout::tray follows GetItemsInRow, so the same index
  // may mean another item.
  BaseItem& OnTray(int index) const { return *tray->GetItems().at(index); }
  const ItemsScriptable& Catalogue() const { return resources->Get<ItemsScriptable>(ItemsScriptable::Path); }

  static std::string Name(const BaseItem& item) {
    return fmt::format("{}{}", NameOf(item.activeData->type), item.activeData->level);
  }

  int tutorialStep = ITutorialService::Finished;  // Set it before StartBoard.
  GamePlayEconomyController economy;
  Ref<ItemSpawnController> tray;
  Ref<SpinController> reels;
  std::vector<Layout> announced;  // The board at each changeOnBoard: what would have been saved.

 private:
  // The reverse of Name. The last character is the level, so it must be a single digit, and the
  // rest must be in ItemTypeNames, whose order gives the enum's value: "Sword2" is looked up as
  // "Sword" with level 2.
  BoardItemSave Parse(std::string_view name) const {
    const auto kind = std::ranges::find(ItemTypeNames, name.substr(0, name.size() - 1)) - ItemTypeNames.begin();
    return {Catalogue().Find(static_cast<ItemTypeEnum>(kind)), name.back() - '0'};
  }
};

}  // namespace game
