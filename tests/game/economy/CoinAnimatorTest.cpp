/*
 * Checks the timing of the coin effects: a chest that flies up, opens and sends coins to the
 * counter, and a single coin that starts over a point in the world. The scene holds just the stage
 * and the animator, and each test steps time and looks at the images between steps. The callbacks
 * passed in mark the moment of payment.
 */
#include "content/scenes/CoinSection.h"
#include "game/services/ISoundService.h"
#include "support/GameTest.h"

namespace game {
namespace {

using playtest::ScreenPointOf;

class CoinAnimatorTest : public GameTest {
 protected:
  void SetUp() override {
    StartWith([this] { animator = content::BuildCoinAnimator(content::BuildStage()); });
  }

  std::vector<Ref<Image>> Coins() {
    std::vector<Ref<Image>> coins = GetWorld().FindAll<Image>();
    std::erase_if(coins, [&](Ref<Image> image) {
      // The counter's own icon uses the same sprite and is no flying coin. Coins at rest stay in
      // the list, which is why flight is judged by IsLive.
      return image->sprite->name != "icons/coin" || &image->GetRect() == animator->coinPivot.Get();
    });
    return coins;
  }
  long CoinsInFlight() {
    return std::ranges::count_if(Coins(), [](Ref<Image> coin) { return coin->IsLive(); });
  }

  Ref<CoinAnimator> animator;
};

TEST_F(CoinAnimatorTest, TheChestKeepsItsTimeline) {
  const Image& chest = *animator->chestImage;
  // Place and size are noted before the chest opens, because the animation moves and resizes this
  // very image and has to restore both.
  const Vec2 home = ScreenPointOf(chest);
  const Vec2 fullSize = chest.GetRect().Size();
  int payments = 0;
  animator->OpenChest(3, [&] { ++payments; });

  Run(1);
  EXPECT_TRUE(chest.IsLive());
  EXPECT_THAT(ScreenPointOf(chest), IsNear(ScreenPointOf(*animator->progessChestImage), 0.1f));
  EXPECT_EQ(chest.GetRect().Size(), animator->progessChestImage->GetRect().Size());
  Run(0.35f);
  EXPECT_EQ(CoinsInFlight(), 0);

  Run(0.05f);  // 1.4 s: it opens.
  EXPECT_FALSE(chest.IsLive());
  EXPECT_THAT(ScreenPointOf(chest), IsNear(home, 0.1f));
  EXPECT_EQ(chest.GetRect().Size(), fullSize);
  EXPECT_TRUE(animator->chestOpenEffect->IsPlaying());
  EXPECT_EQ(TimesPlayed("Sounds/Chest"), 1);
  // Ten coins fly for a reward of 3: the number shown is not the number paid.
  EXPECT_EQ(CoinsInFlight(), 10);

  Run(0.2f);  // 1.6 s: spread out, and still unseen.
  for (const Ref<Image>& coin : Coins()) {
    EXPECT_NEAR(glm::distance(coin->GetRect().LocalPosition(), chest.GetRect().LocalPosition()), 100, 0.1f);
    EXPECT_NEAR(coin->GetRect().LocalScale().x, 0, 0.01f);
  }
  Run(0.65f);
  EXPECT_EQ(payments, 0);
  Run(0.05f);  // 2.3 s.
  // The payment comes once, not once for each coin, and while coins are still in the air.
  EXPECT_EQ(payments, 1);
  EXPECT_GT(CoinsInFlight(), 0);
  Run(0.5f);
  EXPECT_EQ(CoinsInFlight(), 0);
}

TEST_F(CoinAnimatorTest, ChestsShowAtMostFifteenCoinsReuseThemAndRespectTheSoundSwitch) {
  Resolve<ISoundService>()->SetSoundEnabled(false);
  for (const auto& [reward, shown] : {std::pair{40, 15}, {12, 12}}) {
    animator->OpenChest(reward, [] {});
    Run(1.2f);
    EXPECT_TRUE(animator->chestImage->IsLive());
    Run(0.3f);
    EXPECT_EQ(CoinsInFlight(), shown);
    // Lets all coins land, so that the second chest can reuse them. Without reuse 15 + 12 = 27
    // images would exist at the end instead of 15.
    Run(2);
  }
  EXPECT_EQ(Coins().size(), 15U);
  EXPECT_TRUE(devices.audio.played.empty());
}

TEST_F(CoinAnimatorTest, ACoinFliesFromOverAWorldPointIntoTheCounter) {
  const Vec3 point{12, 5, 40};
  bool landed = false;
  animator->SpawnCoinAtWorldPosition(point, [&] { landed = true; });
  const Ref<Image> coin = Coins().at(0);
  EXPECT_THAT(ScreenPointOf(*coin), IsNear(Vec2(Camera::Main()->WorldToScreenPoint(point)), 0.1f));

  Run(0.65f);
  EXPECT_FALSE(landed);
  // With the 0.65 s above, the coin has to land between 0.65 and 0.95 s after its start.
  EXPECT_TRUE(RunUntil([&] { return landed; }, 0.3f));
  EXPECT_THAT(ScreenPointOf(*coin), IsNear(ScreenPointOf(*animator->coinPivot), 0.1f));
  EXPECT_FALSE(coin->IsLive());
}

}  // namespace
}  // namespace game
