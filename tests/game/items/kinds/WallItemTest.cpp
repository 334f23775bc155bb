/*
 * Uses items that help the player instead of striking an enemy, and measures when their effect
 * lands and how large it is. Both tests set up the field, make an item with a power of their own
 * and step the time past the arrival. The first then reads the wall's shield and damage, the
 * second the money in the economy.
 */
#include "KindTest.h"

namespace game {
namespace {

using enum ItemTypeEnum;
using WallItemTest = KindTest;

TEST_F(WallItemTest, EachFliesIntoItsGaugeAndHelpsTheWallOnArrival) {
  struct Row {
    ItemTypeEnum type;
    float speed;
    float shield;
    float healed;
    std::string_view sound;
  };
  // Power 5 at spin power 1.5 is 7: shield, or percent of 250.
  const Row rows[] = {{Shield, 100, 7, 0, "Items/Glove/Sound/Hit"},
                      {BodyArmor, 120, 7, 0, "Items/BodyArmor/Sound/Hit"},
                      {Glove, 100, 7, 0, "Items/Glove/Sound/Hit"},
                      {HealthPotion, 100, 0, 17.5f, "Items/HealthPotion/Sound/Hit"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(NameOf(row.type));
    StartField({{0, 100}});
    // Leaves room to heal: 7 percent of 250 is 17.5, so the damage of 100 drops to 82.5.
    wall->TakeDamage(100);
    const Ref<BaseItem> item = Make(row.type, {.power = 5});
    item->GetTransform().SetLocalPosition({0, -2500, 0});  // Far enough for its speed to count.
    StartClock();
    item->Use(*wall, 3, 1.5f, 1);
    Run(0.1f);
    const Ref<Transform> visual = Projectiles().at(0)->visual;
    const float flight = glm::length(visual->LocalPosition()) / row.speed;
    ASSERT_GT(flight, 0.5f);

    // Ends at the first shield or the first healing, so the elapsed time is that of the arrival.
    ASSERT_TRUE(RunUntil([&] { return wall->GetCurrentShield() > 0 || WallDamage() < 100; }, 3));
    EXPECT_NEAR(Elapsed(), 0.2f + flight, 0.05f);
    EXPECT_FLOAT_EQ(wall->GetCurrentShield(), row.shield);
    EXPECT_FLOAT_EQ(100 - WallDamage(), row.healed);
    const Image& gaugeIcon = *(row.shield > 0 ? wall->armorIcon : wall->healthIcon);
    EXPECT_THAT(playtest::ScreenPointOf(*visual), IsNear(playtest::ScreenPointOf(gaugeIcon), 3.0f));
    Run(5.1f);
    EXPECT_GT(TimesPlayed(row.sound), 0);
    EXPECT_FALSE(visual);
    EXPECT_THAT(Projectiles(), testing::IsEmpty());
  }
}

TEST_F(WallItemTest, APursePaysRoundedUpAtTheTopOfItsRiseUnlessANewUseStopsIt) {
  StartField({{0, 100}});
  const Ref<BaseItem> purse = Make(CoinPurse, {.power = 6});
  const int before = economy.GetCurrency();
  // 6 times 1.2 is 7.2, which is paid as 8.
  purse->Use(economy, 0, 1.2f, 1);
  Run(0.55f);
  EXPECT_EQ(economy.GetCurrency(), before);
  Run(0.1f);
  EXPECT_EQ(economy.GetCurrency(), before + 8);
  Run(7.7f);
  EXPECT_THAT(Projectiles(), testing::IsEmpty());

  purse->Use(economy, 0, 1, 1);
  Run(0.4f);
  // Comes at 0.4 seconds, before the payment that the first half finds between 0.55 and 0.65, so
  // just one 6 is added.
  purse->Use(economy, 0, 1, 1);
  Run(2);
  EXPECT_EQ(economy.GetCurrency(), before + 8 + 6);
}

}  // namespace
}  // namespace game
