/*
 * Checks the text form of a saved run in both directions. Record and the fixture's run describe
 * the same state, and the tests damage one or change the other and parse the result. A record that
 * breaks a rule as a whole gives no run and one error, while a single impossible item costs only
 * that item and gives a warning.
 */
#include "game/data/GamePlaySaveData.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string EmptySlot = R"({"data":null,"level":0})";
const std::string EmptyColumn =
    R"({"items":[)" + EmptySlot + "," + EmptySlot + "," + EmptySlot + "," + EmptySlot + "]}";
// The item stands in the second slot of the first column, since the top row is still closed at one
// slot upgrade.
const std::string Record =
    R"({"playerHealth":212.5,"currentStage":2,"currency":37,"energyUpgradeCount":6,"slotUpgradeCount":1,"rollCount":4,)"
    R"("items":[{"items":[{"data":null,"level":0},{"data":"Missle","level":2},)" +
    EmptySlot + "," + EmptySlot + "]}," + EmptyColumn + "," + EmptyColumn + "," + EmptyColumn + "," + EmptyColumn +
    R"(],"itemsOnSpawner":[{"data":"SnowBall","level":1},{"data":"Glove","level":3}]})";

std::string RecordWith(std::string_view from, std::string_view to) {
  // Only the first match is replaced, so a short pattern such as ":4" hits rollCount, the first
  // field it fits. A pattern that Record lacks makes replace throw std::out_of_range, so an edit
  // cannot silently do nothing.
  return std::string(Record).replace(Record.find(from), from.size(), to);
}

// The SnowBall and then Gloves.
std::string RecordWithTrayOf(int entries) {
  const std::string glove = R"({"data":"Glove","level":3})";
  std::string tray;
  for (int entry = 1; entry < entries; ++entry) tray += glove + (entry + 1 < entries ? "," : "");
  return RecordWith(glove, tray);
}

class GamePlaySaveDataTest : public GameTest {
 protected:
  std::optional<GamePlaySaveData> Parse(std::string_view text) const {
    return GamePlaySaveData::FromJson(text, catalogue);
  }

  // Has to be declared before run, whose initialiser looks kinds up in it.
  const ItemsScriptable& catalogue = resources->Get<ItemsScriptable>(ItemsScriptable::Path);
  GamePlaySaveData run{
      .playerHealth = 212.5f,
      .currentStage = 2,
      .currency = 37,
      .energyUpgradeCount = 6,
      .slotUpgradeCount = 1,
      .rollCount = 4,
      .items = {{{{}, {catalogue.Find(ItemTypeEnum::Missle), 2}, {}, {}}},
                {{{}, {}, {}, {}}},
                {{{}, {}, {}, {}}},
                {{{}, {}, {}, {}}},
                {{{}, {}, {}, {}}}},
      .itemsOnSpawner = {{catalogue.Find(ItemTypeEnum::SnowBall), 1}, {catalogue.Find(ItemTypeEnum::Glove), 3}},
  };
};

TEST_F(GamePlaySaveDataTest, HasAStableTextThatNamesKinds) {
  EXPECT_EQ(run.ToJson(), Record);
  EXPECT_EQ(Parse(Record), run);
}

TEST_F(GamePlaySaveDataTest, ARecordThatNoGameCouldHaveWrittenIsNoRun) {
  // Some entries aim at number conversion. 1e-60 is positive as a double but becomes 0 as a float,
  // and 1e999 overflows even a double. 4294967333 is 2^32 + 37 and would wrap to the valid 37 if
  // cut to 32 bits. 2147483647 still fits an int, so only a range check can refuse it.
  const std::string damaged[] = {
      "",
      "null",
      "[1]",
      "{}",
      "\xff\xfe",
      Record.substr(0, 150),
      RecordWith("212.5", "0"),
      RecordWith("212.5", "1e-60"),
      RecordWith("212.5", "250.5"),
      RecordWith("212.5", "1e999"),
      RecordWith("212.5", R"("full")"),
      RecordWith(R"(Stage":2)", R"(Stage":-1)"),
      RecordWith("37", "-1"),
      RecordWith("37", "3.7"),
      RecordWith("37", "4294967333"),
      RecordWith(":6", ":21"),
      RecordWith(R"(Count":1)", R"(Count":4)"),
      RecordWith(":4", ":-4"),
      RecordWith(":4", ":2147483647"),
      RecordWith("itemsOnSpawner", "tray"),
      RecordWith(EmptySlot + ",", "7,"),
      RecordWith(EmptySlot + ",", ""),  // Moves the item into the top row, which is still closed, and leaves a gap.
      RecordWith(EmptySlot + ",", EmptySlot + "," + EmptySlot + ","),
      RecordWith("," + EmptyColumn, ""),
      RecordWith("," + EmptyColumn, "," + EmptyColumn + "," + EmptyColumn),
      RecordWith(R"("items":[{"items")", R"("items":[],"x":[{"items")"),
      RecordWithTrayOf(24),
  };
  for (const std::string& text : damaged) {
    EXPECT_FALSE(Parse(text)) << text;
    // Taking the errors after each text also empties the list, so exactly one error, quoting the
    // whole record, belongs to each.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(text)));
  }
  // A parser that recursed once for each of the 200,000 brackets could exhaust the stack. For
  // these long texts only the number of errors is checked.
  for (const std::string& text :
       {RecordWith("37", std::string(200'000, '[') + std::string(200'000, ']')), RecordWithTrayOf(500)}) {
    EXPECT_FALSE(Parse(text));
    EXPECT_EQ(TakeErrors().size(), 1U);
  }
}

TEST_F(GamePlaySaveDataTest, AcceptsItemsInExactlyTheSlotsThatAreOpen) {
  const int openSlots[] = {9, 12, 16, 20};
  // The run's own field is the loop counter, so each record written below carries the upgrade
  // count under test.
  for (run.slotUpgradeCount = 0; run.slotUpgradeCount < 4; ++run.slotUpgradeCount) {
    int accepted = 0;
    for (int slot = 0; slot < 20; ++slot) {
      run.items.assign(5, {std::vector<BoardItemSave>(4)});
      // Slots are numbered down the columns, four to each: slot 7 is column 7 / 4 = 1, row 7 % 4 =
      // 3.
      run.items[slot / 4].items[slot % 4] = run.itemsOnSpawner[0];
      if (Parse(run.ToJson()) == run) ++accepted;
    }
    EXPECT_EQ(accepted, openSlots[run.slotUpgradeCount]);
    // Each refused record logs one error: with 9 open slots, 11 of the 20 are refused.
    EXPECT_EQ(std::ssize(TakeErrors()), 20 - accepted);
  }
}

TEST_F(GamePlaySaveDataTest, AnImpossibleItemIsDroppedAndTheRestRestored) {
  GamePlaySaveData emptySlot = run;
  // In a column the dropped item leaves an empty slot, so the others keep their places. In the
  // tray its entry goes and the later ones move up.
  emptySlot.items[0].items[1] = {};
  EXPECT_EQ(Parse(RecordWith("Missle", "Laser")), emptySlot);
  EXPECT_EQ(Parse(RecordWith(R"("level":2)", R"("level":4)")), emptySlot);

  EXPECT_THAT(warnings, ElementsAre(HasSubstr("Laser"), HasSubstr(R"("level":4)")));
  warnings.clear();

  GamePlaySaveData shorterTray = run;
  shorterTray.itemsOnSpawner.erase(shorterTray.itemsOnSpawner.begin());
  EXPECT_EQ(Parse(RecordWith(R"("SnowBall")", "16")), shorterTray);
  EXPECT_EQ(Parse(RecordWith(R"("level":1)", R"("level":0)")), shorterTray);
  // An entry without an item is normal in a column, but in the tray it is dropped with a warning.
  EXPECT_EQ(Parse(RecordWith(R"("SnowBall","level":1)", R"(null,"level":0)")), shorterTray);
  EXPECT_EQ(warnings.size(), 3U);
  EXPECT_EQ(Parse(Record), run);
  EXPECT_EQ(warnings.size(), 3U);
  // One entry fewer than the tray of 24 that is refused as a whole.
  EXPECT_TRUE(Parse(RecordWithTrayOf(23)));
}

}  // namespace
}  // namespace game
