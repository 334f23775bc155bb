/*
 * Checks the automatic players that play the game through its pointer, and the judgement by which
 * they place items. PlayLevel runs a whole level and reports on it, while PlayUntil lets a player
 * act until a condition holds or its time runs out. The fixture's game, preferences and player are
 * shared by the steps of a test, so each step goes on from the state that the last one left. The
 * appraisal test needs no running game and works on a bare Layout.
 */
#include "game/data/PreferenceKeys.h"
#include "game/services/ITutorialService.h"
#include "playtest/Drag.h"
#include "playtest/LevelPlay.h"
#include "playtest/players/Appraisal.h"
#include "playtest/players/Player.h"
#include "support/GameTest.h"

namespace playtest {
namespace {

class PlayerTest : public GameTest {
 protected:
  PlayerTest() { frameSeconds = 1.0f / 20; }

  // Asks for the current view at each call rather than keeping one, as tests move on to other
  // levels. Being static, it can be used in lambdas that capture nothing.
  static const GameView& Game() { return GameView::Current(); }

  std::unique_ptr<Player> player = MakePlayer("skilled", *this);
};

TEST(LevelPlayTest, OneSeedGivesOnePlay) {
  // Each play builds its own rig and player, so that nothing but the seed is common to both. The
  // seconds are compared exactly, so even one frame of difference fails.
  const auto play = [] {
    Rig rig;
    rig.frameSeconds = 1.0f / 20;
    const LevelResult result = PlayLevel(rig, *MakePlayer("skilled", rig), 1);
    EXPECT_THAT(rig.errors, testing::IsEmpty());
    return std::tuple(result.won, result.spins, result.seconds, result.projectiles.thrown);
  };
  EXPECT_EQ(play(), play());
}

TEST_F(PlayerTest, ALevelIsWonWithCareAndLostWithoutByPointerAlone) {
  EXPECT_TRUE(PlayLevel(*this, *player, 3).won);
  EXPECT_EQ(preferences->GetInt(PreferenceKeys::PlayerLevel), 4);

  const LevelResult careless = PlayLevel(*this, *MakePlayer("careless", *this), 5);
  EXPECT_FALSE(careless.won);
  EXPECT_EQ(careless.wallHealth, 0);
  // The lost level stays the stored one, where the win above moved it from 3 to 4, and no run is
  // left to resume.
  EXPECT_EQ(preferences->GetInt(PreferenceKeys::PlayerLevel), 5);
  EXPECT_FALSE(preferences->HasKey(PreferenceKeys::SavedRun));
}

TEST_F(PlayerTest, TakesOverWhateverWasLeftOpen) {
  SkipToLevel(*this, 1);
  Start();
  ASSERT_TRUE(RunUntil([] { return Game().IsBoardReady(); }, 10));
  // Tapping an item leaves the board not ready, and the player has to get out of that without
  // being told what is open.
  Tap(*Game().tray->GetItems().front());
  Run(1);
  ASSERT_FALSE(Game().IsBoardReady());
  ASSERT_TRUE(player->PlayUntil([] { return Game().IsBoardReady(); }, 5));

  // The item is still held by the pointer when the player takes over.
  ASSERT_TRUE(LiftItem(*this, *Game().tray->GetItems().front()));
  ASSERT_TRUE(player->PlayUntil([] { return Game().IsInBattle(); }, 60));

  ASSERT_TRUE(TapIfOffered(*this, *Game().hud->settingsButton));
  ASSERT_TRUE(player->PlayUntil([] { return Game().machine->IsSpinning(); }, 5));

  // Twice the maximum health makes sure that the wall falls, whatever health it has left.
  Game().wall->TakeDamage(2 * PlayerController::MaximumHealth);
  ASSERT_TRUE(RunUntil([] { return IsOffered(*Game().hud->failPanel->reviveButton); }, 10));
  Tap(*Game().hud->failPanel->reviveButton);
  // Hands over while the world is covered, so the player must wait out the cover before it goes on
  // to win level 1 and spin in level 2.
  ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(GetWorld().Cover()); }, 1));
  EXPECT_TRUE(player->PlayUntil([] { return Game().stage->level == 2 && Game().machine->IsSpinning(); }, 900));
}

TEST_F(PlayerTest, FinishesTheTutorialWithinTheSecondWaveWhateverTheReelsDo) {
  for (int run = 0; run < 8; ++run) {
    SCOPED_TRACE(run);
    Close();
    // Wiped between closing and starting, so that each run begins as a new player with the
    // tutorial still ahead.
    devices.preferences.values.clear();
    Start();
    ASSERT_TRUE(player->PlayUntil([] { return Game().stage->stage == 2 && Game().IsBoardReady(); }, 300));
    EXPECT_EQ(Resolve<ITutorialService>()->GetTutorialStep(), ITutorialService::Finished);
  }
}

TEST(AppraisalTest, SpreadsAKindOverTheColumnsAndMergesWhenTheMachineIsFull) {
  const auto piece = [](ItemTypeEnum type, int level) {
    return Piece{GameResources().Get<ItemsScriptable>(ItemsScriptable::Path).Find(type), level};
  };
  // Applies the best move until none is left, so it also relies on BestMove to run out of moves
  // and not to shuffle items for ever.
  const auto settle = [](Layout& layout) {
    while (const std::optional<Move> move = BestMove(layout, {})) layout.Apply(*move);
  };
  const Piece sword = piece(ItemTypeEnum::Sword, 1);

  Layout layout{.tray = {sword, sword, sword}};
  settle(layout);
  for (int column = 0; column < 3; ++column) {
    EXPECT_EQ(std::ranges::count(layout.machine[column], sword.kind, &Piece::kind), 1) << column;
  }

  // Axes of level 3 take every free slot, so the new sword of level 1 can leave the tray only by
  // merging with a sword that is already placed.
  for (const Place slot : layout.FreeSlots()) layout.At(slot) = piece(ItemTypeEnum::Axe, 3);
  layout.tray = {sword};
  settle(layout);
  EXPECT_THAT(layout.TrayItems(), testing::IsEmpty());
}

}  // namespace
}  // namespace playtest
