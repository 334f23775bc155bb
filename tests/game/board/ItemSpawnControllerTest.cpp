/*
 * Checks what the tray deals at each refill and where its items lie. A test starts a board from a
 * saved layout or none, calls SpawnItem for further refills, and compares the layout, the
 * announcements or the places of the items.
 */
#include "support/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class TrayTest : public BoardTest {
 protected:
  Vec2 PlaceOf(int index) const { return OnTray(index).GetTransform().Parent()->LocalPosition(); }
};

TEST_F(TrayTest, TheFirstRefillIsTheSavedRowAndTheNextReplacesIt) {
  StartBoard({{"Bow2", "Shield1"}, {}});
  EXPECT_THAT(CurrentLayout().tray, ElementsAre("Bow2", "Shield1"));
  tray->SpawnItem();
  Step();
  EXPECT_EQ(GetWorld().FindAll<BaseItem>().size(), 3);
  EXPECT_THAT(announced, ElementsAre(CurrentLayout()));
}

TEST_F(TrayTest, AnEmptySavedRowIsNoRefill) {
  const GamePlaySaveData save;
  // Had the empty row counted as a refill, the next would deal by the weights of refill 1, with 20
  // percent rarer items. One row could still be all Common by luck, at about 0.8^3 = 0.51; ten
  // rows hardly, at about 0.001.
  for (int run = 0; run < 10; ++run) {
    announced.clear();
    StartBoard(&save);
    tray->SpawnItem();
    EXPECT_TRUE(tray->GetItems().empty() && announced.empty());
    tray->SpawnItem();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(OnTray(i).activeData->rarity, ItemRarityEnum::Common);
  }
}

TEST_F(TrayTest, LaterRefillsDealRarerItems) {
  StartBoard();
  int commons = 0;
  for (int refill = 0; refill < 40; ++refill) {
    tray->SpawnItem();
    commons += OnTray(0).activeData->rarity == ItemRarityEnum::Common ? 1 : 0;
  }
  // A tray stuck at its first refill would count 40.
  EXPECT_LT(commons, 25);
}

TEST_F(TrayTest, TheTutorialDealsFixedRows) {
  tutorialStep = 0;
  StartBoard();
  tray->SpawnItem();
  EXPECT_THAT(CurrentLayout().tray, ElementsAre("Shuriken1", "Dagger1", "Dynamite1"));
  for (const int step : {3, 9}) {
    const Ref<ITutorialService> tutorial = Resolve<ITutorialService>();
    while (tutorial->GetTutorialStep() < step) tutorial->SetTutorialStepCompleted();
    tray->SpawnItem();
    EXPECT_THAT(CurrentLayout().tray, ElementsAre("Shuriken1", "SnowBall1", "Sword1"));
  }
}

TEST_F(TrayTest, AnItemComesBackWhereItWasLetGoAndFiveZigZag) {
  StartBoard({{"Axe1", "Bow1", "Sword1"}, {{{0, 2}, "Dagger1"}, {{1, 2}, "Spear1"}}});
  EXPECT_THAT((std::array{PlaceOf(0), PlaceOf(1), PlaceOf(2)}), ElementsAre(Vec2(-400, 0), Vec2(0), Vec2(400, 0)));

  playtest::DragItem(*this, InSlot(0, 2), ScreenSize * Vec2(0.02f, 0.9f));
  playtest::DragItem(*this, InSlot(1, 2), ScreenSize * Vec2(0.5f, 0.9f));
  Run(1);
  // Five items share the width equally and alternate between 50 and -50 in height. Places go by
  // where the items lie from left to right, while indices go by arrival: the Dagger dropped at the
  // far left is item 3 but takes the first place.
  const float spacing = RectTransform::Of(*tray).Size().x / 5;
  EXPECT_EQ(PlaceOf(3), Vec2(-2 * spacing, 50));
  EXPECT_EQ(PlaceOf(0), Vec2(-spacing, -50));
  EXPECT_EQ(PlaceOf(4), Vec2(0, 50));
  EXPECT_EQ(PlaceOf(2), Vec2(2 * spacing, 50));
}

}  // namespace
}  // namespace game
