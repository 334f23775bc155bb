/*
 * Drives items about the board with a simulated pointer and checks where they end up, what is
 * announced for saving and what is heard. Each test sets up a Layout of tray and slot items, then
 * lifts, carries and lets go, or holds and taps, at points on the screen. Since items glide and
 * change size after a release, the clock is run before the board is judged. ExpectBoardAtRest is
 * the shared closing check: it compares the objects in the world with the current layout, which
 * shows up items that are lost, doubled or left in mid-air.
 */
#include "game/items/BaseItemJackpotAnimation.h"
#include "game/items/ItemInfoPopup.h"
#include "support/BoardTest.h"

namespace game {
namespace {

using playtest::CarryItem;
using playtest::DragItem;
using playtest::LetGo;
using playtest::LiftItem;
using playtest::ScreenPointOf;

class DragTest : public BoardTest {
 protected:
  std::size_t OpenPages() { return GetWorld().FindAll<ItemInfoPopup>().size(); }

  // Every item that exists is listed once, sits where it is listed at that place's size, and can be picked up.
  void ExpectBoardAtRest() {
    const Layout layout = CurrentLayout();
    // Counting the objects in the world finds an item that no place lists, which a look at the
    // layout alone would miss. The next line does the same for spawn points, one for each tray
    // item.
    EXPECT_EQ(GetWorld().FindAll<BaseItem>().size(), layout.tray.size() + layout.slots.size());
    EXPECT_EQ(GetWorld().FindAll<ItemSpawnPoint>().size(), layout.tray.size());
    for (const Ref<BaseItem>& item : GetWorld().FindAll<BaseItem>()) {
      const Transform& transform = item->GetTransform();
      const auto slot = transform.Parent()->GetObject().GetComponent<SlotController>();
      EXPECT_EQ(item->GetCurrentSlot(), slot);
      EXPECT_THAT(transform.LocalPosition(), IsNear(Vec3(0), 1.01f));
      // A slot shows its item at scale 1 and the tray at 1.55, so an item that changes place has
      // to change size too.
      EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(slot ? 1 : 1.55f), 0.02f));
      EXPECT_TRUE(item->isItemHoldable);
    }
    for (const Ref<SlotController>& slot : reels->AllSlots()) {
      EXPECT_EQ(slot->highLightVisual->color.a, 0);
      EXPECT_EQ(slot->emptySlotVisual->IsLive(), !slot->GetItem());
    }
    EXPECT_EQ(tray->secondFrame->color.a, 1);
  }
};

TEST_F(DragTest, DropRules) {
  // The item that is dragged lies first on the tray, or else in A. The other tray item, if any, is the last.
  enum Spot { Tray, A, B, ClosedSlot, OtherTrayItem, Cabinet, OffScreen };
  // A pair holds the same two numbers that Slot and InSlot take.
  const std::pair a{0, 1};
  const std::pair b{2, 3};
  const struct {
    const char* rule;
    Layout before;
    Spot from;
    Spot to;
    Layout after;
    const char* sound;
    // A swap puts two items into slots, so its rows expect SlotPlace twice.
    int times = 1;
    bool popsMax = false;
  } cases[] = {
      {"seat", {{"Axe2"}, {}}, Tray, B, {{}, {{b, "Axe2"}}}, "SlotPlace"},
      {"move", {{}, {{a, "Axe1"}}}, A, B, {{}, {{b, "Axe1"}}}, "SlotPlace"},
      {"put back", {{}, {{a, "Axe1"}}}, A, A, {{}, {{a, "Axe1"}}}, "SlotPlace"},
      {"merge from the tray", {{"Axe1"}, {{b, "Axe1"}}}, Tray, B, {{}, {{b, "Axe2"}}}, "Merge"},
      {"merge between slots", {{}, {{a, "Axe2"}, {b, "Axe2"}}}, A, B, {{}, {{b, "Axe3"}}}, "Merge"},
      {"swap kinds", {{}, {{a, "Axe1"}, {b, "Bow1"}}}, A, B, {{}, {{a, "Bow1"}, {b, "Axe1"}}}, "SlotPlace", 2},
      {"swap levels", {{}, {{a, "Axe1"}, {b, "Axe2"}}}, A, B, {{}, {{a, "Axe2"}, {b, "Axe1"}}}, "SlotPlace", 2},
      {"top level", {{}, {{a, "Axe3"}, {b, "Axe3"}}}, A, B, {{}, {{a, "Axe3"}, {b, "Axe3"}}}, "SlotPlace", 2, true},
      {"displace", {{"Axe1"}, {{b, "Bow1"}}}, Tray, B, {{"Bow1"}, {{b, "Axe1"}}}, "ItemRelease"},
      {"merge on the tray", {{"Axe1", "Axe1"}, {}}, Tray, OtherTrayItem, {{"Axe2"}, {}}, "Merge"},
      {"merge onto the tray", {{"Axe1"}, {{a, "Axe1"}}}, A, OtherTrayItem, {{"Axe2"}, {}}, "Merge"},
      {"unequal on the tray", {{"Axe1", "Axe2"}, {}}, Tray, OtherTrayItem, {{"Axe2", "Axe1"}, {}}, "ItemRelease"},
      {"top level on the tray", {{"Axe3"}, {{a, "Axe3"}}}, A, OtherTrayItem, {{"Axe3", "Axe3"}, {}}, "ItemRelease"},
      {"closed slot", {{"Axe1"}, {}}, Tray, ClosedSlot, {{"Axe1"}, {}}, "ItemRelease"},
      {"cabinet", {{}, {{a, "Axe1"}}}, A, Cabinet, {{"Axe1"}, {}}, "ItemRelease"},
      {"off the screen", {{}, {{a, "Axe1"}}}, A, OffScreen, {{"Axe1"}, {}}, "ItemRelease"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    StartBoard(c.before);
    // A row starts either on the tray or in slot A, so whatever is not Tray is taken from A.
    const Ref<BaseItem> item = c.from == Tray ? OnTray(0) : InSlot(0, 1);
    ASSERT_TRUE(LiftItem(*this, *item));
    switch (c.to) {
      case A: CarryItem(*this, *item, Slot(0, 1)); break;
      case B: CarryItem(*this, *item, Slot(2, 3)); break;
      case ClosedSlot: CarryItem(*this, *item, Slot(3, 2)); break;
      case OtherTrayItem: CarryItem(*this, *item, *tray->GetItems().back()); break;
      // Seven tenths of the way from Slot(1, 1) lies nearer to Slot(1, 0), yet the item has to go
      // to the tray and into neither.
      case Cabinet: CarryItem(*this, *item, Lerp(ScreenPointOf(Slot(1, 1)), ScreenPointOf(Slot(1, 0)), 0.7f)); break;
      default: CarryItem(*this, *item, Vec2(-500, 9000));
    }
    LetGo(*this);
    // A merge can destroy the dragged item, and its Ref is then empty and counts as showing no
    // text. This is read straight after the release, before the run below gives the text time to
    // go.
    EXPECT_EQ(item && item->GetObject().GetComponentInChildren<BaseItemJackpotAnimation>()->maxLevelText->IsLive(),
              c.popsMax);
    Run(1);

    EXPECT_EQ(CurrentLayout(), c.after);
    // Guards the call to back() on the next line, which needs at least one entry.
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back(), c.after);
    EXPECT_EQ(TimesPlayed(std::string("Sounds/") + c.sound), c.times);
    ExpectBoardAtRest();
  }
}

TEST_F(DragTest, AnItemTakenBackOutOfItsSlotIsNeverSavedInBothPlaces) {
  StartBoard({{"Axe1", "Axe1"}, {}});
  DragItem(*this, OnTray(0), Slot(0, 2));
  Run(0.5f);
  DragItem(*this, InSlot(0, 2), ScreenSize * 0.9f);
  Run(0.5f);
  // One of the two Axe1 went into a slot and came back, so the last layout announced holds two on
  // the tray and none in a slot.
  EXPECT_EQ(announced.back(), (Layout{{"Axe1", "Axe1"}, {}}));

  DragItem(*this, OnTray(0), Slot(0, 2));
  Run(0.5f);
  DragItem(*this, InSlot(0, 2), OnTray(0));
  // Dropped on its equal, the item from the slot merges into it. No time is run after the drag, so
  // the save has to be right by the moment the drag is over.
  EXPECT_EQ(announced.back(), (Layout{{"Axe2"}, {}}));
}

TEST_F(DragTest, TheSlotThatLightsUpIsTheOneUnderTheIconAllOverTheMachine) {
  StartBoard({{"Sword1"}, {}}, 3);
  BaseItem& item = OnTray(0);
  // Just under half of the diagonal step between neighbouring slots, so the point stays on this
  // slot's side of the middle. The loop tries it in both directions, for two opposite corners.
  const Vec2 nearCorner = 0.45f * (ScreenPointOf(Slot(1, 0)) - ScreenPointOf(Slot(0, 1)));
  ASSERT_TRUE(LiftItem(*this, item));
  for (const Ref<SlotController>& slot : reels->AllSlots()) {
    for (const Vec2& offset : {nearCorner, -nearCorner}) {
      CarryItem(*this, item, ScreenPointOf(*slot) + offset);
      // Gives the old highlight time to fade out and the new one to reach 0.6, as the check is for
      // exact values on all slots.
      Run(0.25f);
      for (const auto& other : reels->AllSlots()) ASSERT_EQ(other->highLightVisual->color.a, other == slot ? 0.6f : 0);
    }
  }
  EXPECT_EQ(tray->secondFrame->color.a, 0);
}

TEST_F(DragTest, AShortPressIsAClickAndALongerOneADrop) {
  StartBoard({{"Sword1"}, {}});
  Hold(ScreenPointOf(OnTray(0)), 0.1f);
  Run(1);
  // A tenth of a second already counts as a drop, so no page opens. The item lands where it was,
  // and nothing is announced beyond the one entry from the start.
  EXPECT_EQ(OpenPages(), 0);
  EXPECT_EQ(announced.size(), 1);

  Hold(ScreenPointOf(OnTray(0)), 0.05f);
  Run(1);
  // Half that time is a click and opens the page, so the limit lies between 0.05 and 0.1 seconds.
  EXPECT_EQ(OpenPages(), 1);
  EXPECT_EQ(announced.size(), 1);
  ExpectBoardAtRest();
}

// A frame of a slow machine can hold a whole drag. The game clock takes at most a tenth of a second of any frame, and
// so has not counted the hold's delay by the release; by the host's clock, the player held the item for it.
TEST_F(DragTest, APressHeldForTheDelayIsADropEvenWithinOneSlowFrame) {
  const struct {
    double held;
    std::size_t slots;
    std::size_t pages;
  } cases[] = {{0.4, 1, 0}, {0.05, 0, 1}};
  for (const auto& [held, slots, pages] : cases) {
    StartBoard({{"Sword1"}, {}});
    Pointer::Current().Press(ScreenPointOf(OnTray(0)), 20.0);
    Pointer::Current().MoveTo(ScreenPointOf(Slot(1, 3)));
    Pointer::Current().Release(ScreenPointOf(Slot(1, 3)), 20.0 + held);
    // Press, move and release are all waiting when this single step handles them. Held for 0.4
    // seconds by the pointer's times, the item is seated; held for 0.05, it stays on the tray and
    // its page opens.
    GetWorld().Step(0.5f);
    Run(1);
    EXPECT_EQ(CurrentLayout().slots.size(), slots) << held;
    EXPECT_EQ(OpenPages(), pages) << held;
  }
}

TEST_F(DragTest, APressDuringTheGlideHomeIsSwallowedEvenIfItOutlastsIt) {
  StartBoard({{"Sword1"}, {}});
  DragItem(*this, OnTray(0), ScreenSize * Vec2(0.9f, 0.9f));
  Run(0.35f);
  // The press begins 0.35 seconds after the drop, while the item is still gliding home, and ends
  // after it has arrived. It must then count neither as a click nor as a drop, and the next drag
  // must work as usual.
  Hold(ScreenPointOf(OnTray(0)), 0.5f);
  EXPECT_TRUE(OnTray(0).isItemClickedWhileUnHoldable);
  EXPECT_EQ(announced.size(), 1);
  EXPECT_EQ(OpenPages(), 0);
  EXPECT_TRUE(DragItem(*this, OnTray(0), Slot(0, 2)));
}

TEST_F(DragTest, LostFocusIsNoClickAndDropsWhatIsHeld) {
  StartBoard({{"Sword1"}, {}});
  Pointer::Current().Press(ScreenPointOf(OnTray(0)));
  // The press ends by Cancel instead of a release, which must not be taken for a click.
  Pointer::Current().Cancel();
  Run(0.3f);
  EXPECT_EQ(OpenPages(), 0);

  ASSERT_TRUE(LiftItem(*this, OnTray(0)));
  Pointer::Current().Cancel();
  Run(1);
  ExpectBoardAtRest();
}

TEST_F(DragTest, AnItemSeatedWhileItIsStillGrowingEndsAtSlotSize) {
  StartBoard();
  tray->SpawnItem();
  Run(0.1f);
  // Index 1 is the item just spawned, behind the one that a board without a given layout starts
  // with. It is lifted after a tenth of a second, before it has reached its size.
  ASSERT_TRUE(LiftItem(*this, OnTray(1)));
  Pointer::Current().Release(ScreenPointOf(Slot(1, 3)));
  Run(1);
  EXPECT_EQ(CurrentLayout().slots.size(), 1);
  ExpectBoardAtRest();
}

TEST_F(DragTest, AnItemClickedWhileItsSlotIsSeatingItEndsAtSlotSize) {
  StartBoard({.tray = {"Sword1"}});
  ASSERT_TRUE(DragItem(*this, OnTray(0), Slot(1, 3)));
  Run(0.04f);
  // The tap comes 0.04 seconds after the drop, so the click's own change of size meets the one
  // from seating. The item must still settle at exactly 1.
  Tap(InSlot(1, 3));
  Run(1);
  EXPECT_FLOAT_EQ(InSlot(1, 3).GetTransform().LocalScale().x, 1);
}

TEST_F(DragTest, ABattleLocksTheSeatedItems) {
  StartBoard({{}, {{{0, 2}, "Sword1"}}});
  reels->ChangeGamePlayState(true);
  Run(0.25f);
  EXPECT_FALSE(LiftItem(*this, InSlot(0, 2)));
  // The mark of an empty slot fades out as the battle starts; the quarter of a second above is
  // there for that.
  EXPECT_EQ(Slot(1, 2).emptySlotVisual->color.a, 0);
  reels->ChangeGamePlayState(false);
  // The lock is lifted at once, with no time run in between.
  EXPECT_TRUE(LiftItem(*this, InSlot(0, 2)));
}

TEST_F(DragTest, TheTutorialPinsItemsWithoutStrandingOneInMidAir) {
  const Layout layout{{"Sword1"}, {{{0, 2}, "Axe1"}}};
  StartBoard(layout);
  int refusals = 0;
  OnTray(0).OnUnDraggableItemHold.Subscribe(tray, [&] { ++refusals; });
  OnTray(0).SetUnDraggableForTutorial(true);
  EXPECT_FALSE(LiftItem(*this, OnTray(0)));
  // The refused lift is reported once to the subscriber and opens no page.
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(OpenPages(), 0);

  ASSERT_TRUE(LiftItem(*this, InSlot(0, 2)));
  CarryItem(*this, InSlot(0, 2), Slot(2, 2));
  // The pin arrives while the item is held over a free slot. Letting go must bring it back to the
  // slot it came from, not leave it hanging or seat it in the new one.
  InSlot(0, 2).SetUnDraggableForTutorial(true);
  LetGo(*this);
  Run(1);
  EXPECT_EQ(CurrentLayout(), layout);
  ExpectBoardAtRest();
}

TEST_F(DragTest, TheTutorialsClickOpensExactlyOnePage) {
  for (const bool pagesAreOff : {true, false}) {
    StartBoard({{"Sword1"}, {}});
    OnTray(0).disableItemInfo = pagesAreOff;
    Tap(OnTray(0));
    // An ordinary click follows disableItemInfo: no page when it is set, one when it is not.
    EXPECT_EQ(OpenPages(), pagesAreOff ? 0 : 1);

    StartBoard({{"Sword1"}, {}});
    int clicks = 0;
    OnTray(0).OnUnDraggableItemHold.Subscribe(tray, [&] { ++clicks; });
    OnTray(0).disableItemInfo = pagesAreOff;
    OnTray(0).isItemInfoTutorial = true;
    Hold(ScreenPointOf(OnTray(0)), 0.5f);
    // With isItemInfoTutorial set, the page opens whatever disableItemInfo says, and even a press
    // of half a second counts. The event fires once beside it.
    EXPECT_EQ(OpenPages(), 1);
    EXPECT_EQ(clicks, 1);
  }
}

}  // namespace
}  // namespace game
