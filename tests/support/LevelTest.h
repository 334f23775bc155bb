// A fixture with the whole game scene, and short cuts through a level that do not depend on how it is tuned.
#pragma once

#include "game/battle/StageController.h"
#include "game/board/BoardUIController.h"
#include "game/board/ColumnController.h"
#include "game/board/ItemSpawnController.h"
#include "game/board/SlotMachineController.h"
#include "game/data/PreferenceKeys.h"
#include "game/data/RunLimits.h"
#include "game/flow/GamePlayController.h"
#include "game/hud/EndPanelUI.h"
#include "game/hud/UIController.h"
#include "game/items/SlotController.h"
#include "game/services/ITutorialService.h"
#include "playtest/Drag.h"
#include "sdk/local/HouseCard.h"
#include "support/GameTest.h"

namespace game {

class LevelTest : public GameTest {
 protected:
  // Level 3 is the first that has neither the tutorial nor the auto-spin pop-up.
  LevelTest() {
    preferences->Write(PreferenceKeys::TutorialStep, ITutorialService::Finished);
    preferences->Write(PreferenceKeys::PlayerLevel, 3);
  }

  static const ItemsScriptable& Catalogue() {
    return playtest::GameResources().Get<ItemsScriptable>(ItemsScriptable::Path);
  }
  static BoardItemSave Item(ItemTypeEnum type, int level = 1) { return {Catalogue().Find(type), level}; }

  // A run before its first wave, with these items on the paying row.
  static GamePlaySaveData RunWith(const std::vector<BoardItemSave>& payRow) {
    GamePlaySaveData run{.playerHealth = RunLimits::WallHealth, .currency = 10};
    run.items.assign(RunLimits::Columns, {std::vector<BoardItemSave>(RunLimits::Rows)});
    for (std::size_t column = 0; column < payRow.size(); ++column) run.items[column].items[2] = payRow[column];
    return run;
  }
  static GamePlaySaveData ArmedRun() { return RunWith({Item(ItemTypeEnum::Sword)}); }

  // Both end in the board phase, as soon as Play can be pressed.
  void Launch() {
    Start();
    AwaitBoard();
  }
  void Resume(const GamePlaySaveData& run) {
    preferences->Write(PreferenceKeys::SavedRun, run.ToJson());
    Launch();
  }
  void AwaitBoard() {
    ASSERT_TRUE(RunUntil([&] { return Board().playButton->interactable; }, 5));
  }

  std::optional<GamePlaySaveData> SavedRun() const {
    if (!preferences->HasKey(PreferenceKeys::SavedRun)) return std::nullopt;
    return GamePlaySaveData::FromJson(preferences->GetString(PreferenceKeys::SavedRun), Catalogue());
  }

  // Presses Play, and kills each enemy as it appears until only the wave's last is left.
  void FightToLastEnemy() {
    Tap(*Board().playButton);
    ASSERT_TRUE(Flow().IsPlaying());
    Object listener;
    bool allSpawned = false;
    Stage().OnLastEnemySpawned.Subscribe(listener, [&] { allSpawned = true; });
    while (!allSpawned) {
      KillAll();
      Step();
    }
    Run(1);
  }
  void KillAll() {
    for (const Ref<BaseEnemyController>& enemy : std::vector(Stage().enemies)) enemy->Die();
  }
  // Splitters included.
  void KillTheRest() {
    ASSERT_TRUE(RunUntil([&] { return KillAll(), Stage().enemies.empty(); }, 5));
  }
  void ClearWave() {
    FightToLastEnemy();
    KillTheRest();
  }
  // Returns when the fail panel's buttons are there.
  void FellWall() {
    Wall().TakeDamage(1000);
    Run(1.6f);
  }
  void WatchAd(float seconds = sdk::HouseCard::CountdownSeconds + 0.5f) {
    Run(seconds);
    Tap(*GetWorld().Find<sdk::HouseCard>()->closeButton);
    Run(0.1f);
  }
  void ReviveByAd() {
    Tap(*Hud().failPanel->reviveButton);
    WatchAd();
  }

  GamePlayController& Flow() {
    if (!_flow) _flow = GetWorld().Find<GamePlayController>();
    return *_flow;
  }
  BoardUIController& Board() { return *Flow().boardUIController; }
  SlotMachineController& Machine() { return *Flow().slotMachineController; }
  StageController& Stage() { return *Flow().stageController; }
  PlayerController& Wall() { return *Flow().playerController; }
  UIController& Hud() { return *Flow().uiController; }
  SlotController& Slot(int column, int row) { return *Machine().GetColumns().at(column)->GetSlots().at(row); }
  // In the order in which they were dealt.
  BaseItem& TrayItem(int index) { return *Board().itemSpawnController->GetItems().at(index); }

 private:
  Ref<GamePlayController> _flow;
};

}  // namespace game
