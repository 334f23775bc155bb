/*
 * Opens an item's page by a tap and checks which levels it shows, what it says about them and how
 * it shuts off the board behind it. Open taps the item, waits for the page to appear and returns
 * it. Levels up to the highest one seen show their icon, and the rest show a question mark; that
 * record comes from the preferences and from the item itself.
 */
#include "game/items/ItemInfoPopup.h"
#include "support/BoardTest.h"

namespace game {
namespace {

class ItemPageTest : public BoardTest {
 protected:
  Ref<ItemInfoPopup> Open(const BaseItem& item) {
    Tap(item);
    Run(0.3f);
    return GetWorld().Find<ItemInfoPopup>();
  }
};

TEST_F(ItemPageTest, OffersOnlyTheLevelsThatAMergeHasReached) {
  StartBoard({{"Sword1", "Sword1", "Sword1"}, {}});
  playtest::DragItem(*this, OnTray(0), OnTray(1));
  Run(1);
  // After the merge, index 1 is the Sword1 left over. Its page offers level 2 all the same,
  // because the record belongs to the kind and not to the item.
  const Ref<ItemInfoPopup> page = Open(OnTray(1));
  const ItemScriptableData& sword = *Catalogue().Find(ItemTypeEnum::Sword);
  EXPECT_EQ(page->titleText->text, sword.itemName);
  EXPECT_EQ(page->damageTitle->text, "Damage");
  EXPECT_EQ(page->icons[1]->sprite, sword.itemData[1].visuals.icon);
  EXPECT_EQ(page->icons[2]->sprite, page->questionMark);

  Tap(*page->itemButtons[2]);
  // A tap on a level still hidden behind the question mark leaves the page where it was.
  EXPECT_EQ(page->itemLevelText->text, "Level 1");
  Tap(*page->itemButtons[1]);
  Run(0.3f);
  EXPECT_EQ(page->itemLevelText->text, "Level 2");
  EXPECT_EQ(page->damageText->text, std::to_string(sword.itemData[1].stats.power));
  EXPECT_EQ(page->descriptionText->text, sword.itemData[1].description);
  EXPECT_NEAR(page->itemButtons[0]->GetRect().LocalScale().x, 0.741f, 0.001f);
  EXPECT_EQ(page->itemButtons[1]->GetRect().LocalScale().x, 1);
}

// A run taken up again can hold a kind at a level that no merge has recorded, and a store can hold anything.
TEST_F(ItemPageTest, TheItemsOwnLevelIsAlwaysSeen) {
  const ItemScriptableData& sword = *Catalogue().Find(ItemTypeEnum::Sword);
  // The case without a stored value has to come first, since a written one stays for later rounds.
  // None of the three reaches level 2, so the item's own level must lift the limit.
  for (const std::optional<int> stored : {std::optional<int>(), std::optional(0), std::optional(-5)}) {
    if (stored) preferences->Write(PreferenceKeys::MaxSeenLevel(ItemTypeEnum::Sword), *stored);
    StartBoard({{"Sword2"}, {}});
    const Ref<ItemInfoPopup> page = Open(OnTray(0));
    EXPECT_EQ(page->icons[0]->sprite, sword.itemData[0].visuals.icon) << stored.value_or(1);
    EXPECT_EQ(page->icons[1]->sprite, sword.itemData[1].visuals.icon) << stored.value_or(1);
    EXPECT_EQ(page->icons[2]->sprite, page->questionMark) << stored.value_or(1);
    Tap(*page->itemButtons[0]);
    Run(0.3f);
    EXPECT_EQ(page->itemLevelText->text, "Level 1") << stored.value_or(1);
  }
}

TEST_F(ItemPageTest, ShieldsTheBoardUntilItIsClosed) {
  StartBoard({{"Shield1"}, {}});
  const Ref<ItemInfoPopup> page = Open(OnTray(0));
  EXPECT_EQ(page->damageTitle->text, "Amount");
  EXPECT_FALSE(playtest::LiftItem(*this, OnTray(0)));

  Tap(*page->closeButton);
  Run(0.25f);
  // The Ref turns empty when its page is destroyed, so this checks that closing does more than
  // hide it.
  EXPECT_FALSE(page);
  EXPECT_TRUE(playtest::LiftItem(*this, OnTray(0)));
}

}  // namespace
}  // namespace game
