/*
 * Tests what items share whatever their kind: merging, the level record, the chance of a special
 * power, the search for enemies in a radius, the jackpot highlight, and the life of a projectile's
 * visual. Items come from a board with a given layout, and the calls go straight to them without a
 * pointer. Where an effect takes time, the clock is run to a point just before or after the change
 * and the picture is read there. Tests that need other figures aim activeData at a local copy, so
 * the catalogue's entry keeps its values.
 */
#include "game/battle/BaseEnemyController.h"
#include "game/items/BaseItemJackpotAnimation.h"
#include "game/items/ItemTypeExtensions.h"
#include "game/items/ItemVisualEffects.h"
#include "support/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BaseItemTest : public BoardTest {
 protected:
  static BaseItemJackpotAnimation& PictureOf(const BaseItem& item) {
    return *item.GetObject().GetComponentInChildren<BaseItemJackpotAnimation>();
  }
};

TEST_F(BaseItemTest, AMergeChangesTheLookAtTheBottomOfItsSqueezeAndShinesOnThatItemAlone) {
  StartBoard({{"Sword1", "Sword1"}, {}});
  const Image& icon = *PictureOf(OnTray(0)).originalIcon;
  OnTray(0).MergeItem();
  Run(0.05f);
  // At 0.05 seconds the old icon is still up; the new one, the new number and the shine are looked
  // for at 0.4.
  EXPECT_EQ(icon.sprite->name, "items/Sword1");
  Run(0.35f);
  EXPECT_EQ(icon.sprite->name, "items/Sword2");
  EXPECT_EQ(OnTray(0).GetObject().GetComponentInChildren<Label>()->text, "2");
  EXPECT_GT(icon.material->shineLocation, 0.3f);
  // The second sword's shine stays at 0, so the two icons cannot be sharing one material.
  EXPECT_EQ(PictureOf(OnTray(1)).originalIcon->material->shineLocation, 0);
}

TEST_F(BaseItemTest, TheHighestLevelSeenNeverFalls) {
  StartBoard({{"Sword2", "Sword1"}, {}});
  OnTray(0).MergeItem();
  OnTray(1).MergeItem();
  // The first merge reaches level 3, and the second reaches 2 and must not lower the record.
  EXPECT_EQ(preferences->GetInt("SwordMaxSeenLevel", 1), 3);
}

TEST_F(BaseItemTest, TheSpecialPowerTriggersAtItsChance) {
  StartBoard({{"Sword1"}, {}});
  ItemLevelData level = *OnTray(0).activeData;
  OnTray(0).activeData = &level;
  for (const auto& [chance, tolerance] : {std::pair{0, 0}, {1, 40}, {99, 40}, {100, 0}}) {
    level.stats.specialPower.chance = chance;
    int triggers = 0;
    for (int i = 0; i < 10'000; ++i) triggers += OnTray(0).IsSpecialPowerTriggered() ? 1 : 0;
    // In 10,000 tries each percent is worth 100 triggers, so 1 percent gives about 100. The 40 is
    // some four standard deviations at 1 and 99 percent, while 0 and 100 percent allow no miss.
    EXPECT_NEAR(triggers, 100 * chance, tolerance);
  }
}

TEST_F(BaseItemTest, AreaQueriesLeaveOutTheCentreAndKeepTheNearest) {
  StartBoard();
  std::vector<Ref<BaseEnemyController>> at;
  // The order is not by distance: at[1] is 9 away from the centre, at[2] 3, at[3] 6, and at[4] is
  // out of reach at 50.
  for (const float x : {0.0f, 9.0f, -3.0f, 6.0f, 50.0f}) {
    GameObject& object = GameObject::Create("Enemy");
    object.layer = BaseEnemyController::EnemyLayerId;
    object.GetTransform().SetPosition({x, 0, 0});
    object.AddComponent<SphereCollider>();
    at.emplace_back(object.AddComponent<BaseEnemyController>());
  }
  // A limit of 0 gives nobody and -1 sets no limit. A limit of 4 exceeds the three in reach and
  // leaves them in the order found, while a limit of 3 sorts them by distance: 3, 6, 9.
  EXPECT_THAT(BaseItem::GetEnemiesOnRadius(*at[0], 10, 0, false), IsEmpty());
  EXPECT_THAT(BaseItem::GetEnemiesOnRadius(*at[0], 10, -1, false), ElementsAre(at[1], at[2], at[3]));
  EXPECT_THAT(BaseItem::GetEnemiesOnRadius(*at[0], 10, 4, false), ElementsAre(at[1], at[2], at[3]));
  EXPECT_THAT(BaseItem::GetEnemiesOnRadius(*at[0], 10, 3, false), ElementsAre(at[2], at[3], at[1]));
  // From x = 8 the distances are 1 to at[1], 2 to at[3] and 8 to at[0], so the limit of 2 leaves
  // at[0] out.
  EXPECT_THAT(BaseItem::GetEnemiesOnRadius({8, 0, 0}, 10, 2), ElementsAre(at[1], at[3]));

  std::vector<Ref<BaseEnemyController>> picks;
  // With even odds, the chance that 40 draws miss a given enemy is two thirds to the power of 40,
  // about one in ten million.
  for (int i = 0; i < 40; ++i) picks.push_back(BaseItem::GetEnemiesOnRadius(*at[0], 10, 1, true).at(0));
  EXPECT_THAT(picks, testing::IsSupersetOf({at[1], at[2], at[3]}));
  EXPECT_THAT(picks, testing::Each(testing::AnyOf(at[1], at[2], at[3])));
}

TEST_F(BaseItemTest, ASecondJackpotHighlightTakesOverFromTheFirstAndLeavesNothingTurning) {
  StartBoard({{"Sword1"}, {}});
  const BaseItemJackpotAnimation& picture = PictureOf(OnTray(0));
  OnTray(0).TriggerJackpotAnimation(0.1f, 2, Red);
  Run(1.5f);
  OnTray(0).TriggerJackpotAnimation(0.3f, 2, Red);
  Run(1.9f);
  // It is now 3.4 seconds. The first highlight, from 0.1 for 2 seconds, would be over, but the
  // second runs from 1.8 to 3.8 and must not be cut short by the first one's end.
  EXPECT_TRUE(picture.backgroundOutline->IsLive());
  EXPECT_EQ(picture.backgroundOutline->color, Red);
  EXPECT_EQ(picture.originalIcon->GetRect().LocalScale().x, 1.3f);

  Run(0.55f);
  EXPECT_FALSE(picture.backgroundOutline->IsLive());
  EXPECT_EQ(picture.originalIcon->GetRect().LocalScale().x, 1);
  const Vec3 up = picture.backgroundOutline->GetRect().Up();
  Run(0.1f);
  // Equal directions a tenth of a second apart show that the outline has stopped turning.
  EXPECT_EQ(picture.backgroundOutline->GetRect().Up(), up);
}

TEST_F(BaseItemTest, AProjectileVisualStartsInFrontOfItsItemAndLeavesNothingBehind) {
  StartBoard({{"Sword1"}, {}});
  const Template<ItemVisualEffects> bare("Bare", [](Ref<Transform> parent) -> ItemVisualEffects& {
    auto& effects = GameObject::Create("Effects", parent).AddComponent<ItemVisualEffects>();
    effects.visual = GameObject::Create("Visual", effects.GetTransform()).GetTransform();
    return effects;
  });
  ItemLevelData level = *OnTray(0).activeData;
  level.visuals.effect = &bare;
  OnTray(0).activeData = &level;
  // Counted before the effects exist, so the same number at the end means that they left nothing
  // in the world.
  const std::size_t objects = GetWorld().ObjectCount();

  const Ref<ItemVisualEffects> effects = OnTray(0).GetVisualEffects(0).at(0);
  effects->ResetVisual(RectTransform::Of(OnTray(0)), NoRotation);
  effects->HitEffect(Vec3(0), true);
  EXPECT_THAT(playtest::ScreenPointOf(*effects->visual), IsNear(playtest::ScreenPointOf(OnTray(0)), 0.1f));
  EXPECT_LT(Camera::Main()->WorldToScreenPoint(effects->visual->Position()).z, 85);

  effects->DestroyVisualEffects();
  Run(4.9f);
  // The visual outlives DestroyVisualEffects for a while: it is still there after 4.9 seconds and
  // gone at 5.
  EXPECT_TRUE(effects->visual);
  Run(0.1f);
  EXPECT_EQ(GetWorld().ObjectCount(), objects);
}

TEST_F(BaseItemTest, TheFactoryRefusesAValueThatIsNoKind) {
  StartBoard();
  GameObject& object = GameObject::Create("Item");
  EXPECT_THROW(ItemTypeExtensions::AddComponentByType(object, static_cast<ItemTypeEnum>(17)), std::out_of_range);
  // The refusal must come before a component is added, or the object would be left with a
  // half-made item.
  EXPECT_FALSE(object.GetComponent<BaseItem>());
}

}  // namespace
}  // namespace game
