/*
 * Checks the reels on a board without the slot machine around them: which slots are open and
 * visible, and how a spin replaces the items column by column. The spin gets a prepared outcome,
 * so the final layout is known beforehand.
 */
#include "support/BoardTest.h"

namespace game {
namespace {

using ReelsTest = BoardTest;

TEST_F(ReelsTest, ARestoredRunOpensTheSlotsOfItsUpgradesAndTheWindowShowsJustThose) {
  for (int upgrades = 0; upgrades <= RunLimits::SlotUpgrades; ++upgrades) {
    StartBoard(Layout{}, upgrades);
    const RectTransform& window = RectTransform::Of(*GetWorld().Find<RectMask>());
    for (int column = 0; column < RunLimits::Columns; ++column) {
      for (int row = 0; row < RunLimits::Rows; ++row) {
        const SlotController& slot = Slot(column, row);
        EXPECT_EQ(slot.isEnabled, RunLimits::IsSlotOpen(column, row, upgrades));
        // The window must contain the centre of each open slot and of no closed one.
        EXPECT_EQ(slot.isEnabled, window.LocalRect().Contains(window.WorldToLocal(slot.GetTransform().Position())));
      }
    }
  }
}

TEST_F(ReelsTest, TheReelsAreRewrittenAndStopOneAfterAnother) {
  Layout before;
  Layout after;
  for (int column = 0; column < RunLimits::Columns; ++column) {
    before.slots[{column, 0}] = after.slots[{column, 3}] = "Sword1";
    before.slots[{column, 1}] = after.slots[{column, 2}] = "Axe2";
  }
  StartBoard(before, 3);
  SpinOutcome upsideDown;
  for (int column = 0; column < RunLimits::Columns; ++column) {
    // Cells go from row 0 to row 3. The items of rows 1 and 0 land in rows 2 and 3, which turns
    // each column upside down.
    upsideDown.push_back({{}, {}, ReelCell::Of(InSlot(column, 1)), ReelCell::Of(InSlot(column, 0))});
  }
  const Vec3 home = Slot(4, 2).GetTransform().Position();

  // Steps of 50 ms hit each expected moment exactly, so the checks below can compare without
  // tolerance.
  frameSeconds = 0.05f;
  const CompletionSource done;
  const CompletionSource refused;
  reels->Spin(done, upsideDown);
  // Comes while the first spin runs. It must change nothing, and its completion never arrives.
  reels->Spin(refused, reels->CalculateSpin());
  for (int ms = 50; ms <= 2050; ms += 50) {
    Step();
    for (int column = 0; column < RunLimits::Columns; ++column) {
      const Image& standIn = *reels->GetColumns()[column]->placeHolderSlotImages[0];
      EXPECT_EQ(static_cast<bool>(Slot(column, 3).GetItem()), ms >= 900 + 100 * column) << ms;
      EXPECT_EQ(standIn.sprite == nullptr, ms >= 1650 + 100 * column) << ms;
    }
    EXPECT_EQ(done.IsComplete(), ms == 2050);
  }
  EXPECT_FALSE(refused.IsComplete());
  EXPECT_EQ(CurrentLayout(), after);
  EXPECT_EQ(Slot(4, 2).GetTransform().Position(), home);
  EXPECT_TRUE(devices.audio.played.empty());

  // The slots listen to their new items, and no longer to the old.
  Run(0.3f);
  playtest::DragItem(*this, InSlot(0, 3), Slot(0, 0));
  EXPECT_FALSE(Slot(0, 3).GetItem());
  EXPECT_TRUE(Slot(0, 0).GetItem());
}

}  // namespace
}  // namespace game
