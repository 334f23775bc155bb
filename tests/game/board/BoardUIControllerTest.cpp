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
    const Vec2 rest = warning.GetRect().AnchoredPosition();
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
  run.currency = 299;
  Resume(run);
  EXPECT_EQ(Board().upgradeCostText->text, "300");
  EXPECT_EQ(Board().upgradeCostText->color, Board().inactiveColor);
  EXPECT_FALSE(Board().upgradeButton->interactable);
  EXPECT_EQ(Board().upgradeButtonMaterial->shineLocation, 0);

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

}  // namespace
}  // namespace game
