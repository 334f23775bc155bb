/*
 * Checks the coins of a run: what the three purchases cost, when they are refused, which changes
 * are announced, and how a saved run is taken up. A purchase returns whether it went through, and
 * the tests read its price from the drop in currency. The upgrade counts drive the prices, so
 * restoring the counts restores the prices too.
 */
#include <limits>

#include "game/economy/GamePlayEconomyController.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using Economy = GamePlayEconomyController;

class GamePlayEconomyControllerTest : public WorldTest {
 protected:
  // What each purchase took, until one is refused or there have been `limit`.
  std::vector<int> PricesPaid(bool (Economy::*buy)(), std::size_t limit) {
    std::vector<int> prices;
    // The purchase runs only while fewer than limit prices are noted, and a refusal ends the loop
    // without an entry. The limit is what ends it for rolls, which reach no cap here.
    for (int before = economy.GetCurrency(); prices.size() < limit && (economy.*buy)();) {
      prices.push_back(before - economy.GetCurrency());
      before = economy.GetCurrency();
    }
    return prices;
  }

  Economy economy;
};

TEST_F(GamePlayEconomyControllerTest, ChargesTheThreePriceListsUpToTheirCaps) {
  economy.AddCurrency(100'000, {});
  EXPECT_THAT(PricesPaid(&Economy::UpgradeSlot, 40), ElementsAre(75, 150, 300));
  // These follow 15 * 1.1^n rounded down: for n = 4, 15 * 1.4641 = 21.96 gives 21. The list ends
  // after 20 although plenty of coins are left, so it is the cap that refuses.
  EXPECT_THAT(PricesPaid(&Economy::Energy, 40),
              ElementsAre(15, 16, 18, 19, 21, 24, 26, 29, 32, 35, 38, 42, 47, 51, 56, 62, 68, 75, 83, 91));
  EXPECT_THAT(PricesPaid(&Economy::Roll, 4), ElementsAre(10, 15, 20, 25));
  // Four rolls are already bought, so the last of these is the 40th: 10 + 5 * 39 = 205.
  EXPECT_EQ(PricesPaid(&Economy::Roll, 36).back(), 205);
}

TEST_F(GamePlayEconomyControllerTest, AnnouncesEveryChangeAndNoRefusal) {
  std::vector<std::string> heard;
  economy.OnCurrencyChanged.Subscribe(world, [&](Ref<Transform> source) {
    heard.push_back(fmt::format("{} {}", economy.GetCurrency(), source ? source->GetObject().name : "coins"));
  });
  economy.OnSlotUpgradeCounterChanged.Subscribe(world,
                                                [&](int count) { heard.push_back(fmt::format("slot {}", count)); });

  // Starts a new run with 10 coins and announces nothing. That is too little for energy at 15 and
  // just enough for the first roll, whose payment is the first "0 coins".
  economy.Initialize(nullptr);
  EXPECT_FALSE(economy.Energy());
  EXPECT_TRUE(economy.Roll());
  economy.AddCurrency(74, GameObject::Create("from the purse").GetTransform());
  EXPECT_FALSE(economy.UpgradeSlot());
  economy.AddCurrency(1, {});
  EXPECT_TRUE(economy.UpgradeSlot());
  // A purchase announces the coins before the new slot count, and without a source.
  EXPECT_THAT(heard, ElementsAre("0 coins", "74 from the purse", "75 coins", "0 coins", "slot 1"));
}

TEST_F(GamePlayEconomyControllerTest, KeepsNoMoreCoinsThanARunCanHold) {
  GamePlaySaveData run;
  run.currency = RunLimits::Coins - 5;
  economy.Initialize(&run);
  // Starting 5 below the limit, 80 goes past it and 1 arrives when it is already reached. The
  // largest int would overflow a sum that was formed before being compared with the limit.
  for (const int amount : {80, 1, std::numeric_limits<int>::max()}) {
    economy.AddCurrency(amount, {});
    EXPECT_EQ(economy.GetCurrency(), RunLimits::Coins) << amount;
  }
  EXPECT_TRUE(economy.UpgradeSlot());
  EXPECT_EQ(economy.GetCurrency(), RunLimits::Coins - 75);
}

TEST_F(GamePlayEconomyControllerTest, TakesUpASavedRun) {
  GamePlaySaveData run;
  run.currency = 37;
  run.slotUpgradeCount = 1;
  run.rollCount = 4;
  run.energyUpgradeCount = 6;
  economy.Initialize(&run);
  EXPECT_EQ(economy.GetCurrency(), 37);
  EXPECT_EQ(economy.GetCurrentSlotUpgradeCost(), 150);
  // Four rolls were bought before: 10 + 5 * 4 = 30.
  EXPECT_EQ(economy.GetCurrentRollCost(), 30);
  EXPECT_EQ(economy.GetCurrentEnergyCost(), 26);
}

}  // namespace
}  // namespace game
