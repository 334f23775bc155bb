/*
 * Checks the buttons of the board phase: when play is refused, how prices follow the coins, and
 * what taps do around the change from battle to board. Most tests resume a prepared run, so coins
 * and upgrade counts are known from the start. The last two concern the short time after a wave in
 * which buttons return before the tray is dealt. Stray taps must cost nothing there, and a
 * deliberate purchase must last.
 */
#include "game/board/SpinButtonAnimation.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using enum ItemTypeEnum;
using BoardUIControllerTest = LevelTest;

TEST_F(BoardUIControllerTest, PlayNeedsAnAttackItemAndSaysSo) {
  const std::pair<GamePlaySaveData, const char*> cases[] = {
      {RunWith({}), "Slot machine can not be empty!"},
      {RunWith({Item(Shield), Item(CoinPurse)}), "You have to place an attack item!"},
  };
  for (const auto& [run, text] : cases) {
    Resume(run);
    const Label& warning = *Board().slotMachineIsEmptyFloatingText;
    // Noted before the first press, to show that the label returns to its place.
    const Vec2 rest = warning.GetRect().AnchoredPosition();
    // The second press comes while the first warning is still moving. If the animation took its
    // start from the current position, the label would end up displaced.
    for (int press = 0; press < 2; ++press) {
      Tap(*Board().playButton);
      Run(0.3f);
    }
    EXPECT_FALSE(Flow().IsPlaying());
    EXPECT_EQ(warning.text, text);
    EXPECT_GT(warning.color.a, 0.9f);
    Run(3);
    EXPECT_EQ(warning.color.a, 0);
    EXPECT_EQ(warning.GetRect().AnchoredPosition(), rest);
  }
}

TEST_F(BoardUIControllerTest, PricesFollowTheCoinsUpToTheirCaps) {
  GamePlaySaveData run = ArmedRun();
  run.slotUpgradeCount = 2;
  run.energyUpgradeCount = 19;
  // One coin short of the price of 300, so the button must look and act disabled.
  run.currency = 299;
  Resume(run);
  EXPECT_EQ(Board().upgradeCostText->text, "300");
  EXPECT_EQ(Board().upgradeCostText->color, Board().inactiveColor);
  EXPECT_FALSE(Board().upgradeButton->interactable);
  EXPECT_EQ(Board().upgradeButtonMaterial->shineLocation, 0);

  // Brings the coins to 401, which pays for all three exactly: 300 for the slots, 10 for the first
  // roll and the remaining 91 for the last energy upgrade. Both upgrades then reach their caps,
  // and the next roll costs 15.
  Flow().Economy().AddCurrency(102, {});
  Run(0.5f);
  EXPECT_GT(Board().upgradeButtonMaterial->shineLocation, 0);
  for (const Ref<Button>& button : {Board().upgradeButton, Board().energyButton, Board().rollButton}) Tap(*button);
  EXPECT_EQ(Hud().currencyText->text, "0");
  EXPECT_EQ(Board().upgradeCostText->text, "MAX");
  EXPECT_EQ(Board().energyCostText->text, "MAX");
  EXPECT_EQ(Board().energyMultiplierText->text, "0.48/s");
  EXPECT_EQ(Board().rollCostText->text, "15");
  EXPECT_EQ(Board().GetItemsOnSpawner().size(), 3U);
}

// A newcomer who keeps tapping the spin button as the wave ends, on into the next board phase, over the whole cap.
TEST_F(BoardUIControllerTest, TapsWhereSpinWasSpendNothingAndKeepTheTray) {
  GamePlaySaveData run = ArmedRun();
  // Enough coins for purchases, so a tap that reached a board button would show.
  run.currency = 400;
  Resume(run);
  FightToLastEnemy();
  const Vec2 spin = playtest::ScreenPointOf(*Machine().spinButton);
  const RectTransform& cap = RectTransform::Of(*Machine().spinButtonAnimation->buttonUp);
  // Converts the cap's size from the 1800 by 3200 layout to the 540 by 960 screen, a factor of
  // 0.3. Taking 0.45 of the size stays just inside the edge: a cap 1000 wide gives 135 pixels from
  // the centre.
  const Vec2 reach = cap.Size() * 0.45f * Vec2(540, 960) / Vec2(1800, 3200);
  const std::array<Vec2, 5> spots{spin, spin - reach, spin + reach, spin + Vec2(reach.x, -reach.y),
                                  spin + Vec2(-reach.x, reach.y)};
  const GamePlayEconomyController& economy = Flow().Economy();
  std::vector<Ref<BaseItem>> dealt;
  int taps = 0;
  int spent = 0;
  const auto tapFor = [&](float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += 0.08f) {
      const int coins = economy.GetCurrency();
      Tap(spots[taps++ % spots.size()]);
      // Adds up only decreases, tap by tap, so coins earned in the meantime cannot hide a
      // purchase.
      spent += std::max(coins - economy.GetCurrency(), 0);
      // Keeps the first tray that appears, so a later reroll would show as a difference even if it
      // were free.
      if (dealt.empty()) dealt = Board().GetItemsOnSpawner();
      Run(0.08f);
    }
  };
  tapFor(0.5f);
  KillAll();
  // Nine seconds carry the tapping through the end of the wave and well into the board phase.
  tapFor(9);

  EXPECT_FALSE(Flow().IsPlaying());
  EXPECT_EQ(economy.GetCurrentRollCounter(), 0);
  EXPECT_EQ(economy.GetCurrentSlotUpgradeCounter(), 0);
  EXPECT_EQ(economy.GetCurrentEnergyCounter(), 0);
  EXPECT_EQ(spent, 0);
  ASSERT_EQ(dealt.size(), 3U);
  EXPECT_EQ(Board().GetItemsOnSpawner(), dealt);
}

// The buttons come back a quarter of a second before the wave's tray is dealt. A row bought in between is the tray.
TEST_F(BoardUIControllerTest, ARowRerolledBeforeTheTrayIsDealtStays) {
  GamePlaySaveData run = ArmedRun();
  run.currency = 100;
  Resume(run);
  ClearWave();
  // Asks what a tap at that point would press, so the wait ends only when the button can really be
  // reached.
  const auto rollIsThere = [&] {
    return Pointer::ReceiverAt(playtest::ScreenPointOf(*Board().rollButton)) == &Board().rollButton->GetObject();
  };
  ASSERT_TRUE(RunUntil(rollIsThere, 4));
  // Guards the premise: if the tray were already dealt, the purchase would be an ordinary reroll
  // and the test would prove nothing.
  ASSERT_TRUE(Board().GetItemsOnSpawner().empty()) << "the tray is dealt already";
  const int coins = Flow().Economy().GetCurrency();
  Tap(*Board().rollButton);
  const std::vector<Ref<BaseItem>> bought = Board().GetItemsOnSpawner();
  // Waits past the moment of the deal, which must leave the bought row alone.
  AwaitBoard();

  EXPECT_EQ(Flow().Economy().GetCurrency(), coins - 10);
  ASSERT_EQ(bought.size(), 3U);
  EXPECT_EQ(Board().GetItemsOnSpawner(), bought);
  // The saved run must hold the bought row too, or resuming would lose what was paid for.
  EXPECT_EQ(SavedRun()->itemsOnSpawner.size(), 3U);
}

}  // namespace
}  // namespace game
