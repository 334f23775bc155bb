/*
 * Plays the slot machine through its spin button and checks payments, automatic spins, interrupted
 * battles, growth and the jackpot banner. A test fills the run, opens the machine, begins a battle
 * and then steps time with Run. Payments gather in `results`, while the caption of the button
 * tells whether automatic spinning is on. Most expectations hang on two moments of a spin: the
 * result at about 2.05 seconds and the end of the pause at about 3.05.
 */
#include "game/board/MachineTest.h"
#include "game/board/SlotMachineEffects.h"
#include "game/board/SpinButtonHoldController.h"

namespace game {
namespace {

using testing::ElementsAre;
using enum ItemTypeEnum;

class SlotMachineControllerTest : public MachineTest {
 protected:
  // Lists the items in the order of AllSlots, with an empty Ref for an empty slot, so two lists
  // are equal only if each item sits in its old slot.
  std::vector<Ref<BaseItem>> Arrangement() const {
    std::vector<Ref<BaseItem>> items;
    for (const Ref<SlotController>& slot : machine->spinController->AllSlots()) items.push_back(slot->GetItem());
    return items;
  }
  std::string SpinCaption() const { return machine->spinButtonAutoHold->spinText->text; }
};

TEST_F(SlotMachineControllerTest, ASpinPaysItsRowsInOrderWhenTheLastReelStops) {
  run.slotUpgradeCount = 2;
  Fill(1, Axe);
  Fill(1, Shield);
  Fill(2, Axe);
  Open();
  BeginBattle();
  Tap(*machine->spinButton);
  Run(ReelSeconds - 0.1f);
  EXPECT_TRUE(results.empty());
  Run(0.2f);

  ASSERT_EQ(results.size(), 1U);
  std::vector<int> counts;
  for (const PaidItem& paid : results[0]) {
    const std::size_t place = counts.size();
    // Payments run along the upper open row from left to right, then along the lower. Place 5, for
    // example, is column 5 % 4 = 1 and slot 1 + 5 / 4 = 2.
    EXPECT_EQ(paid.item, machine->GetColumns()[place % 4]->GetSlots()[1 + place / 4]->GetItem());
    counts.push_back(paid.jackpotCount);
  }
  // The count is that of the kind within its row. The three Axes count together although the
  // Shield stands between them.
  EXPECT_THAT(counts, ElementsAre(3, 1, 3, 3, 3, 1, 3, 3));
}

TEST_F(SlotMachineControllerTest, RefusesASpinUntilThePauseAfterTheResultIsOver) {
  Open();
  BeginBattle();
  devices.haptics.impacts.clear();
  // Presses come at about 0, 1.0, 2.8 and 3.2 seconds. The second falls into the spin and the
  // third into the pause after the result, so both are refused with a light impact; the fourth
  // comes after 3.05 and spins.
  for (const float wait : {1.0f, 1.8f, 0.4f, 0.1f}) {
    Tap(*machine->spinButton);
    Run(wait);
  }
  using enum HapticImpact;
  EXPECT_THAT(devices.haptics.impacts, ElementsAre(Medium, Light, Light, Medium));
  EXPECT_EQ(TimesPlayed("Sounds/ButtonNeutral"), 4);
  EXPECT_EQ(TimesPlayed("Sounds/SlotMachine/SpinLoop"), 2);
}

TEST_F(SlotMachineControllerTest, ALongPressSpinsOnUntilTheNextPress) {
  Open(3);
  BeginBattle();
  // Just short of the half second that turns automatic spinning on, so this counts as a plain
  // press.
  HoldSpin(0.45f);
  Run(3 * CycleSeconds);
  EXPECT_EQ(results.size(), 1U);

  HoldSpin(0.5f);
  EXPECT_EQ(SpinCaption(), "Auto");
  Run(3 * CycleSeconds);
  // One earlier result and three automatic ones, at about 2.05, 5.1 and 8.15 seconds.
  EXPECT_EQ(results.size(), 4U);

  Run(0.5f);
  HoldSpin(0.6f);
  EXPECT_EQ(SpinCaption(), "Spin");
  Run(3 * CycleSeconds);
  // The fourth automatic spin was under way when the press came. It still pays, but the press adds
  // no spin of its own.
  EXPECT_EQ(results.size(), 5U);
}

// A frame of a slow machine can hold a whole press: the host's clock says how long the player held the button.
TEST_F(SlotMachineControllerTest, ALongPressWithinOneSlowFrameSpinsOnAndAShortOneSpinsOnce) {
  for (const auto& [held, caption] : {std::pair{0.6, "Auto"}, std::pair{0.3, "Spin"}}) {
    Open(3);
    BeginBattle();
    const Vec2 onButton = playtest::ScreenPointOf(*machine->spinButton);
    // Both events arrive before the single Step, so the game sees no time pass between them. Only
    // the stamps, 50.0 and 50.6 for the long press, tell how long the button was held.
    Pointer::Current().Press(onButton, 50.0);
    Pointer::Current().Release(onButton, 50.0 + held);
    Step();
    EXPECT_EQ(SpinCaption(), caption) << held;
  }
}

// A finger that slides off the button after a long press gives no click, which would leave "Auto" on a still machine.
TEST_F(SlotMachineControllerTest, ALongPressThatEndsOffTheButtonSpinsOnToo) {
  Open(3);
  BeginBattle();
  const auto holdAndSlideOff = [this] {
    const Vec2 onButton = playtest::ScreenPointOf(*machine->spinButton);
    Pointer::Current().Press(onButton);
    Run(0.6f);
    Pointer::Current().MoveTo(onButton + Vec2(0, 300));
    Pointer::Current().Release(onButton + Vec2(0, 300));
    Step();
  };
  holdAndSlideOff();
  EXPECT_EQ(SpinCaption(), "Auto");
  // Stops at about 8.65 seconds, after the third result at 8.15 and before the fourth spin at
  // 9.15. That spin then starts during the second hold and is the one that still pays.
  Run(3 * CycleSeconds - 0.5f);
  EXPECT_EQ(results.size(), 3U);

  holdAndSlideOff();
  EXPECT_EQ(SpinCaption(), "Spin");
  Run(3 * CycleSeconds);
  EXPECT_EQ(results.size(), 4U) << "the spin under way ends, and no other follows";
}

TEST_F(SlotMachineControllerTest, TheFirstLevelHasNoAutoSpin) {
  Open(1);
  BeginBattle();
  HoldSpin(1);
  Run(3 * CycleSeconds);
  EXPECT_EQ(results.size(), 1U);
  EXPECT_FALSE(machine->holdForAutoSpinText->IsActive());
}

TEST_F(SlotMachineControllerTest, ABattleThatEndsInMidSpinPaysNothingAndPutsTheItemsBack) {
  Fill(2, Sword);
  Open(3);
  const std::vector<Ref<BaseItem>> built = Arrangement();
  BeginBattle();
  HoldSpin(0.6f);
  Run(1.5f);
  // By now the reels carry new items but have not stopped. Without this check the comparison after
  // the battle could pass on a machine that never changed.
  ASSERT_NE(Arrangement(), built);
  EndBattle();

  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(machine->IsSpinning());
  EXPECT_EQ(Arrangement(), built);
  EXPECT_THAT(built[1]->GetTransform().LocalScale(), IsNear(Vec3(1), 0.001f));
  EXPECT_THAT(machine->GetTransform().LocalScale(), IsNear(Vec3(1.15f), 0.001f));
  BeginBattle();
  // The end of the battle also switches automatic spinning off.
  EXPECT_EQ(SpinCaption(), "Spin");
}

TEST_F(SlotMachineControllerTest, AReviveResumesABattleButNeverStartsOne) {
  Open(3);
  BeginBattle();
  HoldSpin(0.6f);
  machine->OnLevelFailedOrComplete();
  const float energy = machine->SpinEnergy();
  Run(5);
  machine->OnRevive();
  // Energy stands still between the defeat and the revive.
  EXPECT_EQ(machine->SpinEnergy(), energy);
  Tap(*machine->spinButton);
  Run(3 * CycleSeconds);
  // The one result belongs to the tap. The spin cut off by the defeat never pays, and its
  // automatic spinning does not resume.
  EXPECT_EQ(results.size(), 1U);

  // The defeat now comes in the board phase, so there is no battle to resume and the revive must
  // not start the charging.
  machine->ChangeGamePlayState(false);
  machine->OnLevelFailedOrComplete();
  machine->OnRevive();
  Run(5);
  EXPECT_EQ(machine->SpinEnergy(), 0);
}

TEST_F(SlotMachineControllerTest, GrowsWithEachUpgradeBoughtOrRestored) {
  run.currency = 1000;
  Open();
  const float closed = machine->secondFrame->SizeDelta().y;
  // Each shape packs the width and height of the background and the height of the second frame.
  // The first upgrade leaves that frame as it was, the second opens it to 440 and the third only
  // widens the machine.
  for (const Vec3& shape : {Vec3(1285, 850, closed), Vec3(1285, 1050, 440), Vec3(1550, 1050, 440)}) {
    ASSERT_TRUE(economy->UpgradeSlot());
    Run(0.7f);
    EXPECT_THAT(Vec3(machine->slotMachineBgRect->SizeDelta(), machine->secondFrame->SizeDelta().y),
                IsNear(shape, 0.01f));
  }
  EXPECT_TRUE(machine->GetColumns().back()->GetSlots()[0]->isEnabled);

  run.slotUpgradeCount = 3;
  Open();
  EXPECT_THAT(machine->slotMachineBgRect->SizeDelta(), IsNear(Vec2(1550, 1050), 0.01f));
  EXPECT_EQ(machine->secondFrameMask->SizeDelta().y, 440);
}

TEST_F(SlotMachineControllerTest, TellsAnEmptyMachineFromAnUnarmedOne) {
  Open();
  EXPECT_FALSE(machine->HasItemOnSlotMachine());
  // The columns add up over the test: Shield, then CoinPurse, then Bow. Only the last counts as an
  // attack item, and each change needs a new Open to reach the machine.
  Fill(1, Shield);
  Fill(1, CoinPurse);
  Open();
  EXPECT_TRUE(machine->HasItemOnSlotMachine());
  EXPECT_FALSE(machine->HasAttackItemOnSlotMachine());
  Fill(1, Bow);
  Open();
  EXPECT_TRUE(machine->HasAttackItemOnSlotMachine());
}

TEST_F(SlotMachineControllerTest, AJackpotRaisesTheBannerWithTheMedalOfItsSize) {
  struct Case {
    int slotUpgrades;
    int columns;
    std::string medal;
  };
  // Three in a row earn no medal, four in a row the big one, and three in each of two rows the
  // double.
  for (const Case& jackpot : {Case{0, 3, ""}, Case{1, 4, "machine/jackpotBig"}, Case{2, 3, "machine/jackpotDouble"}}) {
    SCOPED_TRACE(jackpot.medal);
    // Fill appends, so the columns of the previous case have to go first.
    run.items.clear();
    run.slotUpgradeCount = jackpot.slotUpgrades;
    Fill(jackpot.columns, Sword);
    Open();
    const SlotTextEffect& banner = *machine->slotMachineEffects->slotTextEffect;
    BeginBattle();
    Tap(*machine->spinButton);
    Run(1.7f);
    EXPECT_EQ(banner.jackpotImage->material->alpha, 0);

    Run(0.5f);
    EXPECT_EQ(RectTransform::Of(banner).AnchoredPosition().y, 450);
    EXPECT_EQ(banner.jackpotImage->material->alpha, 1);
    EXPECT_EQ(banner.specialityImage->IsLive() ? banner.specialityImage->sprite->name : "", jackpot.medal);

    Run(2);
    EXPECT_EQ(banner.jackpotImage->material->alpha, 0);
  }
  // One for each case, as the count of played sounds runs on through every Open.
  EXPECT_EQ(TimesPlayed("Sounds/SlotMachine/JackPotHit"), 3);
}

// Such a spin pays nothing, so its jackpot is not shown either.
TEST_F(SlotMachineControllerTest, ABattleThatEndsInMidSpinRaisesNoJackpot) {
  struct Case {
    std::string end;
    std::function<void()> endBattle;
  };
  const Case cases[] = {{"the wave is cleared", [this] { machine->ChangeGamePlayState(false); }},
                        {"the level is lost or won", [this] { machine->OnLevelFailedOrComplete(); }}};
  Fill(3, Sword);
  Open();
  const SlotTextEffect& banner = *machine->slotMachineEffects->slotTextEffect;
  for (const Case& ending : cases) {
    SCOPED_TRACE(ending.end);
    BeginBattle();
    Tap(*machine->spinButton);
    Run(1);
    ending.endBattle();
    // Ends about 2.2 seconds after the tap, when the banner of a spin that was not cut off stands
    // fully raised.
    Run(1.2f);

    EXPECT_EQ(banner.jackpotImage->material->alpha, 0);
    EXPECT_EQ(TimesPlayed("Sounds/SlotMachine/JackPotHit"), 0);
    EndBattle();
  }
}

}  // namespace
}  // namespace game
