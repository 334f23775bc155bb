/*
 * Drives the real game from an empty store to each instant worth picturing, and lists those
 * instants by name in a table. A moment picks a saved run and a wave, opens the board or starts
 * the battle through the staging helpers, waits for a condition in the game, and then runs a fixed
 * time further into the animation. Some moments build on others, as the ad does on the failed
 * battle. A condition that is not met in time throws, so a picture is not taken of the wrong
 * state.
 */
#include "playtest/tour/Moments.h"

#include <algorithm>
#include <stdexcept>

#include "game/board/AutoSpinTutorialController.h"
#include "game/data/PreferenceKeys.h"
#include "game/economy/CoinAnimator.h"
#include "playtest/tour/Staging.h"
#include "sdk/local/HouseCard.h"

namespace playtest {
namespace {

// Item pages depend on this layout. The three rows fill the machine's lowest three of four, so
// Sword2 is in column 0, row 2, and HealthPotion1 in column 1, row 3; the tray must hold the
// dynamite.
GamePlaySaveData YoungRun() {
  return RunWith({"Bow1 - Shield1", "Sword2 Axe1 Sword1", "- HealthPotion1 -"}, "Axe1 Dynamite1 Shuriken1");
}

GamePlaySaveData MiddleRun() {
  return RunWith({"Molotov2 Bow2 Shuriken3 Axe2", "Sword3 Dynamite2 CrossBow2 Spear3", "Axe3 SnowBall2 Missle1 Bow3"},
                 "Glove1 Dagger1 Baseball1");
}

GamePlaySaveData FullRun() {
  return RunWith({"Bow3 Glove2 Missle2 Spear1 CoinPurse2", "Sword3 Dynamite2 CrossBow3 Shuriken2 Axe3",
                  "SnowBall2 Axe2 Molotov3 Baseball3 Dagger2", "Shield3 Spear3 HealthPotion2 BodyArmor2 Sword1"},
                 "Bow1 Sword1 Shield2 Molotov1 Dagger1 Baseball1 Glove1");
}

// Levels count from 1 but waves from 0, so this is the second wave of level 3.
const GameView& OpenYoungBoard(Rig& rig) { return OpenBoard(rig, {.level = 3, .index = 1}, YoungRun()); }

const GameView& StartBattle(Rig& rig, Wave wave, const GamePlaySaveData& run) {
  const GameView& game = OpenBoard(rig, wave, run);
  Press(rig, *game.board->playButton);
  return game;
}

void HowToPlay(Rig& rig) {
  rig.Start();
  rig.Run(5);
}

// Goes on from the how-to-play screen: the tap moves it along, and the fixed run starts only once
// the hand is on the screen.
void TutorialDrag(Rig& rig) {
  HowToPlay(rig);
  rig.Tap(ScreenSize / 2.0f);
  Await(rig, "the hand", [] { return GameView::Current().hints->handImage->GetObject().IsActiveInHierarchy(); });
  rig.Run(3.3f);
}

void Board(Rig& rig) { OpenYoungBoard(rig); }

// Every slot of the five by four machine is filled.
void FullBoard(Rig& rig) {
  GamePlaySaveData run = FullRun();
  run.currency = 1240;
  run.energyUpgradeCount = 6;
  run.playerHealth = 160;
  OpenBoard(rig, BusiestWave("ice"), run);
}

void ItemPage(Rig& rig) {
  // Has to be written before the board is opened, since opening it starts the app.
  rig.preferences->Write(PreferenceKeys::MaxSeenLevel(ItemTypeEnum::Sword), 2);
  rig.Tap(*OpenYoungBoard(rig).Slot(0, 2)->GetItem());
  rig.Run(1.5f);
}

// Of the machine's potion, and of the tray's dynamite: the pages that speak of a share and of an area.
void PotionPage(Rig& rig) {
  rig.Tap(*OpenYoungBoard(rig).Slot(1, 3)->GetItem());
  rig.Run(1.5f);
}

void BlastPage(Rig& rig) {
  const GameView& game = OpenYoungBoard(rig);
  for (const Ref<BaseItem>& item : game.tray->GetItems()) {
    if (item->activeData->type == ItemTypeEnum::Dynamite) rig.Tap(*item);
  }
  rig.Run(1.5f);
}

// With the first projectiles landing among the crowd and the last still in the air.
void Battle(Rig& rig, std::string_view chapter, const GamePlaySaveData& run) {
  // The enemies must be within z 40 before the spin, so that the projectiles have a crowd to land
  // in.
  StartBattle(rig, BusiestWave(chapter), run);
  LetEnemiesAdvance(rig, 40);
  SpinOnce(rig);
  rig.Run(1.6f);
}

void DarkBattle(Rig& rig) { Battle(rig, "dark", MiddleRun()); }
void IceBattle(Rig& rig) { Battle(rig, "ice", FullRun()); }

void Jackpot(Rig& rig) {
  HitJackpot(rig);
  rig.Run(0.35f);
}

void Boss(Rig& rig) {
  const GameView& game = StartBattle(rig, FirstBossWave("dark"), MiddleRun());
  // The boss counts only once it is nearer than z 80, since z falls as enemies come on.
  const auto isBoss = [](const Ref<BaseEnemyController>& enemy) {
    return enemy->GetConfigData().enemyType == EnemyType::Boss && enemy->GetTransform().Position().z < 80;
  };
  // Its vanguard would bring the wall down first.
  const auto holdOut = [&] {
    // Loops over a copy, since a death may change the stage's own list.
    for (const Ref<BaseEnemyController>& enemy : std::vector(game.stage->enemies)) {
      // With an attack range of 10, for example, an enemy is struck down once its z is under 30.
      const bool isAboutToAttack = enemy->GetTransform().Position().z < 20 + enemy->GetConfigData().attackRange;
      if (enemy->IsAlive() && isAboutToAttack) enemy->Die();
    }
    return std::ranges::any_of(game.stage->enemies, isBoss);
  };
  // The boss may be long in coming, so the wait is 180 seconds instead of the usual 60.
  Await(rig, "the boss", holdOut, 180);
  SpinOnce(rig);
  rig.Run(1.5f);
}

// The skill is given as a pointer to a member of the machine, so one function serves both buttons.
// The energy upgrades are at their limit, and the press still waits until the button is offered.
void UseSkill(Rig& rig, std::string_view chapter, Ref<Button> SlotMachineController::*skill) {
  GamePlaySaveData run = MiddleRun();
  run.energyUpgradeCount = RunLimits::EnergyUpgrades;
  const GameView& game = StartBattle(rig, BusiestWave(chapter), run);
  LetEnemiesAdvance(rig, 30);
  Press(rig, *((*game.machine).*skill));
}

void Slow(Rig& rig) {
  UseSkill(rig, "dark", &SlotMachineController::slowDownButton);
  rig.Run(1.4f);
}

void PushBack(Rig& rig) {
  UseSkill(rig, "ice", &SlotMachineController::pushBackButton);
  rig.Run(0.9f);
}

void Chest(Rig& rig) {
  StartBattle(rig, {.level = 3}, YoungRun());
  ClearWave(rig);
  // The chest is taken from the view after the wave has been cleared, and the run is timed from
  // when it goes live, not from the last death.
  const Ref<Image> chest = GameView::Current().hud->coinAnimator->chestImage;
  Await(rig, "the chest", [&] { return chest->IsLive(); });
  rig.Run(1.75f);
}

void Settings(Rig& rig) {
  rig.preferences->Write(PreferenceKeys::HapticEnabled, 0);
  Press(rig, *OpenYoungBoard(rig).hud->settingsButton);
  rig.Run(1);
}

// It is explained in the first battle of a first attempt at level 2.
void AutoSpin(Rig& rig) {
  const GameView& game = OpenBoard(rig, {.level = 2}, YoungRun());
  // Opening the board writes an attempt count of 2, which would keep the explanation away. This
  // has to come after that, and before the battle starts.
  rig.preferences->Write(PreferenceKeys::AttemptCount, 1);
  Press(rig, *game.board->playButton);
  Await(rig, "the explanation", [&] { return IsOffered(*game.machine->autoSpinTutorialController->okButton); });
  rig.Run(1);
}

// Nobody spins, and the wall has only 20 health, so the enemies bring it down by themselves.
void Fail(Rig& rig) {
  GamePlaySaveData run = YoungRun();
  run.playerHealth = 20;
  const GameView& game = StartBattle(rig, BusiestWave("dark"), run);
  Await(rig, "the wall to fall", [&] { return game.IsLost(); });
  rig.Run(2.5f);
}

void Ad(Rig& rig) {
  Fail(rig);
  Press(rig, *GameView::Current().hud->failPanel->reviveButton);
  // Half the countdown leaves the ad on the screen with its counter midway, whatever its length is
  // set to.
  rig.Run(sdk::HouseCard::CountdownSeconds / 2);
}

// Clears waves until the level is won. After each, the win has 5 seconds to show; if it does not,
// another wave follows, and the play button starts it. When the boss wave is the level's last, the
// button is not pressed again.
void Success(Rig& rig) {
  const GameView& game = StartBattle(rig, FirstBossWave("dark"), MiddleRun());
  while (ClearWave(rig), !rig.RunUntil([&] { return game.IsWon(); }, 5)) Press(rig, *game.board->playButton);
  rig.Run(1.8f);
}

constexpr Moment Moments[] = {
    {"how-to-play", HowToPlay},
    {"tutorial-drag", TutorialDrag},
    {"board", Board},
    {"board-full", FullBoard},
    {"item-page", ItemPage},
    {"item-page-potion", PotionPage},
    {"item-page-blast", BlastPage},
    {"battle-dark", DarkBattle},
    {"battle-ice", IceBattle},
    {"jackpot", Jackpot},
    {"boss", Boss},
    {"slow", Slow},
    {"push-back", PushBack},
    {"chest", Chest},
    {"settings", Settings},
    {"auto-spin", AutoSpin},
    {"fail", Fail},
    {"ad", Ad},
    {"success", Success},
    {"items", ShowItemSheet},
    {"enemies", ShowEnemySheet},
};

}  // namespace

std::span<const Moment> TourMoments() { return Moments; }

// Each attempt opens the same board anew and spins once. At one chance in two, thirty misses in a
// row would come about once in a billion times, so the throw at the end points to a changed game
// rather than bad luck.
void HitJackpot(Rig& rig) {
  // With a single item of another kind in each column, about one spin in two pays a line of five.
  const GamePlaySaveData run =
      RunWith({"Sword3 Sword2 Bow3 Sword3 Sword3", "Sword3 Sword3 Sword3 Sword2 Axe2",
               "Spear2 Sword3 Sword2 Sword3 Sword2", "Sword2 Molotov2 Sword3 Dynamite2 Sword3"});
  const auto isInLineOfFive = [](const PaidItem& paid) { return paid.jackpotCount == RunLimits::Columns; };
  for (int attempt = 0; attempt < 30; ++attempt) {
    StartBattle(rig, BusiestWave("dark"), run);
    LetEnemiesAdvance(rig, 40);
    if (std::ranges::any_of(SpinOnce(rig), isInLineOfFive)) return;
  }
  throw std::runtime_error("No spin paid a line of five");
}

}  // namespace playtest
