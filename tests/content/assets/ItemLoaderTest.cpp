/*
 * Feeds ReadItems catalogues built from text and checks the level data or the complaint that
 * results, then checks the catalogue that the game itself runs on. ReadWith holds one valid
 * catalogue and swaps a single stretch of it, so a bad case differs from a good one in one place.
 * The last two tests take their catalogue from playtest::GameResources instead, so a change to the
 * game's data can fail them.
 */
#include <set>

#include "content/assets/ItemLoader.h"
#include "support/GameTest.h"

namespace content {
namespace {

using namespace game;
using testing::HasSubstr;

// Makes the JSON of one item with three levels, in which the type serves as the name too. Doubled
// braces come out of fmt as single ones. A description such as "{power} in {width}" passes through
// untouched, because fmt does not look for fields inside its arguments. The third level has a
// description of its own, and the second has a chance and a fractional special, so the levels can
// be told apart.
std::string Item(std::string_view type, std::string_view rarity, std::string_view description = "Text") {
  return fmt::format(R"({{"type": "{0}", "name": "{0}", "rarity": "{1}", "target": "Closest", "description": "{2}",
      "levels": [{{"power": 9, "special": 1}}, {{"power": 21, "chance": 35, "special": 2.5}},
                 {{"power": 40, "special": 3, "description": "The best"}}]}})",
                     type, rarity, description);
}

// The least that the game can run on, with the first `from` replaced.
ItemsScriptable ReadWith(std::string_view from, std::string_view to) {
  // The rarities and types are chosen together: Sword is the one Common item and SnowBall the one
  // Epic item, so changing either leaves a rarity without any item.
  std::string text = fmt::format(R"({{"items": [{}, {}, {}, {}, {}, {}]}})", Item("Bow", "Rare"),
                                 Item("Sword", "Common"), Item("Dagger", "Rare"), Item("SnowBall", "Epic"),
                                 Item("Shuriken", "Legendary", "{chance}% at {target}: {count} x {splash}"),
                                 Item("Dynamite", "Mythic", "{power} in {width}, {special}"));
  // Replaces the first match and no other, so a word that every item has, such as "Closest",
  // changes in items[0] alone. The text to replace must occur: otherwise find gives npos and
  // replace throws std::out_of_range, which is not the DataError that the cases expect.
  text.replace(text.find(from), from.size(), to);
  return ReadItems(DataNode::Parse(text, "items.json"), playtest::GameResources());
}

TEST(ItemLoaderTest, LevelsCarryTheirDefinitionAndQuoteTheirOwnNumbers) {
  const ItemsScriptable catalogue = ReadWith("", "");
  // Levels count from 1 and itemData from 0, so index 1 is level 2, with its power of 21 and
  // special of 2.5. The {width} in its description turns into words rather than a figure.
  const ItemLevelData& level = catalogue.Find(ItemTypeEnum::Dynamite)->itemData[1];
  EXPECT_EQ(level.level, 2);
  EXPECT_EQ(level.rarity, ItemRarityEnum::Mythic);
  EXPECT_EQ(level.targetType, TargetTypeEnum::Closest);
  EXPECT_EQ(level.visuals.icon->name, "items/Dynamite2");
  EXPECT_EQ(level.description, "21 in a third as wide as the wall, 2.5");
  EXPECT_EQ(catalogue.Find(ItemTypeEnum::Shuriken)->itemData[1].description, "35% at the closest enemy: 2 x 10");
  // A description written on the level itself takes the place of the item's.
  EXPECT_EQ(catalogue.Find(ItemTypeEnum::Shuriken)->itemData[2].description, "The best");
}

TEST(ItemLoaderTest, RefusesDataThatTheGameCannotRunOn) {
  // The index in each error follows from the first match. "Bow" turned into "Sword" changes
  // items[0], for instance, but the complaint falls on items[1], where the second Sword is met.
  // The last case keeps a Common item, the Glove, but aims it at "Self", so a Common kind exists
  // and still none that attacks.
  const struct {
    std::string from, to, error;
  } cases[] = {
      {R"("special": 1)", R"("special": 0.9)", "items[0].levels[0].special: expected a number from 1"},
      {R"({"power": 9, "special": 1},)", "", "items[0].levels: expected 3 levels"},
      {"Closest", "Self", "items[0].target: does not suit Bow"},
      {"Bow", "Shield", "items[0].target: does not suit Shield"},
      {"Bow", "Sword", "items[1].type: is defined twice"},
      {R"("chance")", R"("chanse")", "items[0].levels[1].chanse: unknown field"},
      {"Text", "{width}", "items[0].description: Bow has no {width}"},
      {"Text", "{power", "items[0].description: a { is not closed"},
      {"Dagger", "Axe", "items: the tutorial needs Dagger"},
      {"Epic", "Godly", "items: no kind is Epic"},
      {R"(Common", "target": "Closest")", R"(Rare", "target": "Closest")", "items: no kind is Common"},
      {Item("Sword", "Common"),
       Item("Sword", "Rare") + R"(, {"type": "Glove", "name": "", "rarity": "Common", "target": "Self",
           "description": "", "levels": [{"power": 1}, {"power": 2}, {"power": 3}]})",
       "items: no attack kind is Common"},
  };
  for (const auto& bad : cases) {
    // The prefix is the name that ReadWith gives to DataNode::Parse. The message may go on after
    // the expected words.
    EXPECT_THAT([&] { ReadWith(bad.from, bad.to); },
                testing::ThrowsMessage<DataError>(HasSubstr("items.json: " + bad.error)));
  }
}

TEST(ItemLoaderTest, TheGameHasEveryKindAndUsesEveryTargetRule) {
  const auto& catalogue = playtest::GameResources().Get<ItemsScriptable>(ItemsScriptable::Path);
  std::set<TargetTypeEnum> targets;
  int commonAttacks = 0;
  for (const ItemScriptableData& item : catalogue.items) {
    targets.insert(item.targetType);
    if (item.rarity == ItemRarityEnum::Common && IsAttack(item.targetType)) ++commonAttacks;
  }
  // ReadItems refuses a type that is defined twice, so for a catalogue that it has read, equal
  // counts mean that no kind is left out.
  EXPECT_EQ(catalogue.items.size(), ItemTypeNames.size());
  // The set drops repeats, so this compares the number of different rules in use with the number
  // of named ones.
  EXPECT_EQ(targets.size(), TargetTypeNames.size());
  EXPECT_GE(commonAttacks, 3);
}

// No units on the screen: an area is told against the wall, and a number on the page is said to be what it is.
TEST(ItemLoaderTest, TheGamesPagesSpeakAsThePlayerSees) {
  const auto& catalogue = playtest::GameResources().Get<ItemsScriptable>(ItemsScriptable::Path);
  // Takes the level as the player counts it, from 1. A level out of range makes at() throw instead
  // of reading past the end.
  const auto page = [&](ItemTypeEnum type, int level) {
    return catalogue.Find(type)->itemData.at(level - 1).description;
  };
  const struct {
    ItemTypeEnum type;
    int level;
    std::string words;
  } cases[] = {
      {ItemTypeEnum::Dynamite, 1, "in a blast a quarter as wide as the wall."},
      {ItemTypeEnum::Missle, 3, "in a blast half as wide as the wall."},
      {ItemTypeEnum::Spear, 2, "in a ring a fifth as wide as the wall."},
      {ItemTypeEnum::Molotov, 2, "a patch two fifths as wide as the wall:"},
      {ItemTypeEnum::HealthPotion, 1, "10% of its full health, 25 of 250. The Amount below is that percentage."},
  };
  for (const auto& [type, level, words] : cases) EXPECT_THAT(page(type, level), HasSubstr(words)) << NameOf(type);
  for (const ItemScriptableData& item : catalogue.items) {
    for (const ItemLevelData& level : item.itemData) {
      // Looks for a figure followed by a lone "m": "5 m." or "5 m wide" fails, while "5 more"
      // passes because a small letter follows the m.
      EXPECT_THAT(level.description, testing::Not(testing::ContainsRegex("[0-9] m([^a-z]|$)"))) << level.description;
    }
  }
}

}  // namespace
}  // namespace content
