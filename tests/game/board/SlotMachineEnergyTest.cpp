/*
 * Checks how the machine gathers energy in battle, spends it on the two skills and receives it
 * from the rewarded offer. Energy charges with time at a rate set by the upgrades and is gone when
 * the battle ends. For the offer, HeldAds replaces the registered service, so a test decides when
 * the reward comes, even after the battle.
 */
#include "game/battle/PushBackController.h"
#include "game/battle/SlowSnowController.h"
#include "game/board/MachineTest.h"

namespace game {
namespace {

class SlotMachineEnergyTest : public MachineTest {
 protected:
  float OfferX() const { return machine->energyRvButton->GetRect().AnchoredPosition().x; }
};

TEST_F(SlotMachineEnergyTest, ChargesOnlyInBattleAndFasterWithUpgrades) {
  struct Case {
    int upgrades;
    std::string rate;
    float afterTenSeconds;
  };
  // The label rounds to two decimals: 20 upgrades charge 0.4776 a second, shown as 0.48, which
  // makes 4.776 in ten seconds.
  for (const Case& charge : {Case{0, "0.18/s", 1.8f}, Case{20, "0.48/s", 4.776f}}) {
    run.energyUpgradeCount = charge.upgrades;
    Open();
    EXPECT_EQ(machine->SpinEnergy(), 0);
    // Not BeginBattle, whose 0.4 seconds would add to the ten measured here.
    machine->ChangeGamePlayState(true);
    Run(10);
    EXPECT_EQ(machine->spinEnergyMultiplierText->text, charge.rate);
    // The text shows whole units and the fill the rest, so 4.776 reads as "4" with a fill of
    // 0.776.
    EXPECT_NEAR(std::stof(machine->spinEnergyText->text) + machine->spinEnergyFill->FillAmount(),
                charge.afterTenSeconds, 0.01f);
    EndBattle();
    EXPECT_EQ(machine->spinEnergyText->text, "0");
  }
}

TEST_F(SlotMachineEnergyTest, ShowsABoughtUpgradeBeforeTheBattle) {
  run.currency = 100;
  run.energyUpgradeCount = 1;
  Open();
  EXPECT_EQ(machine->spinEnergyMultiplierText->text, "0.19/s");
  ASSERT_TRUE(economy->Energy());
  EXPECT_EQ(machine->spinEnergyMultiplierText->text, "0.20/s");
}

TEST_F(SlotMachineEnergyTest, EachSkillOpensAtItsCostAndSpendsIt) {
  Open();
  BeginBattle();
  // The slow down costs 4 and the push back 7, so each button is tested just below its price.
  // Spending 4 of 6.9 leaves 2.9, too little for a second slow down.
  ChargeTo(3.9f);
  EXPECT_FALSE(machine->slowDownButton->interactable);
  ChargeTo(6.9f);
  EXPECT_FALSE(machine->pushBackButton->interactable);

  Tap(*machine->slowDownButton);
  EXPECT_NEAR(machine->SpinEnergy(), 2.9f, 0.02f);
  EXPECT_TRUE(GetWorld().Find<SlowSnowController>());
  EXPECT_FALSE(machine->slowDownButton->interactable);

  ChargeTo(7);
  Tap(*machine->pushBackButton);
  EXPECT_NEAR(machine->SpinEnergy(), 0, 0.02f);
  EXPECT_TRUE(GetWorld().Find<PushBackController>());
}

TEST_F(SlotMachineEnergyTest, TheOfferPaysOnceABattleFromTheThirdLevel) {
  Open(1);
  BeginBattle();
  EXPECT_EQ(OfferX(), SlotMachineController::OfferHiddenX);

  Open(3);
  const auto ads = std::make_shared<HeldAds>();
  // Swapped after Open, which sets up the game anew, and before the first tap on the offer.
  ServiceLocator::Instance().Unregister<IAdSDKService>();
  ServiceLocator::Instance().Register<IAdSDKService>(ads);
  BeginBattle();
  Tap(*machine->energyRvButton);  // Closed early: the offer stands.
  Tap(*machine->energyRvButton);
  ASSERT_EQ(ads->requests, 2);

  ads->reward();
  Tap(*machine->energyRvButton);
  EXPECT_EQ(ads->requests, 2);
  // The 15 units are not there at once but arrive in a jump within the next second.
  EXPECT_LT(machine->SpinEnergy(), 1);
  Run(1);
  EXPECT_EQ(machine->spinEnergyText->text, "15");
  EXPECT_EQ(OfferX(), SlotMachineController::OfferHiddenX);

  EndBattle();
  BeginBattle();
  Tap(*machine->energyRvButton);
  EXPECT_EQ(ads->requests, 3);
}

// The game runs on under the advertisement, so the wave may be cleared before the reward comes: during the jump of
// the reward, or before it starts.
TEST_F(SlotMachineEnergyTest, AnOfferThatPaysAfterItsBattleChargesTheNextOne) {
  // With 0 the battle ends before the reward; with 0.2 the reward comes first and the battle ends
  // during its jump.
  for (const float battleLeft : {0.0f, 0.2f}) {
    Open(3);
    const auto ads = std::make_shared<HeldAds>();
    ServiceLocator::Instance().Unregister<IAdSDKService>();
    ServiceLocator::Instance().Register<IAdSDKService>(ads);
    BeginBattle();
    Tap(*machine->energyRvButton);
    ASSERT_EQ(ads->requests, 1);

    if (battleLeft > 0) {
      ads->reward();
      Run(battleLeft);
    }
    machine->ChangeGamePlayState(false);
    if (battleLeft == 0) ads->reward();
    Run(4);
    EXPECT_EQ(machine->spinEnergyText->text, "0") << battleLeft;

    BeginBattle();
    // The reward waits for the next battle and is paid there once: the battle after that starts
    // below 1 again.
    EXPECT_GE(machine->SpinEnergy(), 15) << battleLeft;
    EXPECT_EQ(machine->spinEnergyText->text, "15") << battleLeft;
    Tap(*machine->energyRvButton);  // This battle's own offer stands.
    EXPECT_EQ(ads->requests, 2) << battleLeft;

    EndBattle();
    EXPECT_EQ(machine->spinEnergyText->text, "0") << battleLeft;
    BeginBattle();
    EXPECT_LT(machine->SpinEnergy(), 1) << battleLeft;
  }
}

}  // namespace
}  // namespace game
