// A fixture with the slot machine over an empty battlefield. The test plays the part of the level flow.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "content/scenes/Battlefield.h"
#include "content/scenes/CoinSection.h"
#include "content/scenes/ReelsSection.h"
#include "content/scenes/SlotMachineSection.h"
#include "content/scenes/TraySection.h"
#include "game/board/ItemSpawnController.h"
#include "game/board/SpinController.h"
#include "game/data/PreferenceKeys.h"
#include "game/economy/GamePlayEconomyController.h"
#include "game/services/ITutorialService.h"
#include "game/services/ads/IAdSDKService.h"
#include "support/GameTest.h"

namespace game {

// Keeps the request, for the test to answer.
struct HeldAds final : IAdSDKService {
  int requests = 0;
  std::function<void()> reward;

  void ShowInterstitialAd() override {}
  void ShowBannerAd() override {}
  void HideBannerAd() override {}
  void ShowRewardedAd(std::string_view /*placement*/, std::function<void(const AdInfo&)> /*onDisplayed*/,
                      std::function<void()> onSuccess, std::function<void()> /*onFailed*/) override {
    // Neither shows an advertisement nor reports a failure. A second request replaces the kept
    // reward, so a test can answer only the latest.
    ++requests;
    reward = std::move(onSuccess);
  }
};

class MachineTest : public GameTest {
 protected:
  // The last reel stops after ReelSeconds. The machine then pauses for a second, so an automatic
  // spin follows every CycleSeconds.
  static constexpr float ReelSeconds = 2.05f;
  static constexpr float CycleSeconds = 3.05f;

  // Starts in the board phase, from `run`.
  void Open(int level = 1, int tutorialStep = ITutorialService::Finished) {
    // Written before the scene is built, so that whatever reads them during the build finds the
    // wanted level and step.
    devices.preferences.Write(PreferenceKeys::PlayerLevel, level);
    devices.preferences.Write(PreferenceKeys::TutorialStep, tutorialStep);
    StartWith([this] {
      const content::Stage stage = content::BuildStage();
      stageController = content::BuildBattlefield(stage, content::BuildCoinAnimator(stage)).stageController;
      machine = content::BuildSlotMachine(stage, content::BuildReels(stage, content::BuildTray(stage).tray));
    });
    while (CurrentStep() != tutorialStep) Resolve<ITutorialService>()->SetTutorialStepCompleted();

    // A fresh economy for each Open, made first because the stage and the machine are handed a
    // reference to it. `run` is kept, so a test can open the machine again on a changed run.
    economy.emplace().Initialize(&run);
    stageController->Initialize(*economy, &run);
    stageController->player->Initialize(&run);
    machine->Initialize(*economy, *stageController, &run);
    // Open does not clear `results`: a test that opens twice finds the payments of both machines
    // in it.
    machine->OnSpinButtonResult.Subscribe(
        machine, [this](const PaidItems& paid, float /*spinPower*/) { results.push_back(paid); });
    machine->ChangeGamePlayState(false);
    Run(4);
  }

  // Fills the open slots of the first `columns` columns of `run` with one kind, so that every spin pays the same.
  void Fill(int columns, ItemTypeEnum kind) {
    // Changes only the save, so call it before Open. Set slotUpgradeCount earlier still, as it
    // decides which slots are open here.
    const ItemScriptableData* data = resources->Get<ItemsScriptable>(ItemsScriptable::Path).Find(kind);
    for (int added = 0; added < columns; ++added) {
      // New columns go behind those already in the run: Fill(1, Axe) and then Fill(1, Shield) give
      // columns 0 and 1.
      const int column = static_cast<int>(run.items.size());
      std::vector<BoardItemSave>& slots = run.items.emplace_back().items;
      for (int row = 0; row < RunLimits::Rows; ++row) {
        const bool open = RunLimits::IsSlotOpen(column, row, run.slotUpgradeCount);
        // A closed slot is saved as an empty entry, to keep the rows below it at their index.
        // Levels run along the diagonals from 1 and start over after MaxItemLevel, so the items
        // are of one kind but not of one level.
        slots.push_back(open ? BoardItemSave{data, 1 + (column + row) % MaxItemLevel} : BoardItemSave{});
      }
    }
  }

  // Runs until the spin button has unfolded.
  void BeginBattle() {
    machine->ChangeGamePlayState(true);
    Run(0.4f);
  }
  void EndBattle() {
    machine->ChangeGamePlayState(false);
    Run(4);
  }
  void HoldSpin(float seconds) { Hold(playtest::ScreenPointOf(*machine->spinButton), seconds); }
  void ChargeTo(float energy) {
    // Energy may pass the mark by up to a frame's charge, so compare with a tolerance afterwards.
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return machine->SpinEnergy() >= energy; }, 60));
  }
  static int CurrentStep() { return Resolve<ITutorialService>()->GetTutorialStep(); }

  // Declared before the economy that gets its address, and therefore destroyed after it.
  GamePlaySaveData run{.playerHealth = RunLimits::WallHealth};
  std::optional<GamePlayEconomyController> economy;
  Ref<StageController> stageController;
  Ref<SlotMachineController> machine;
  std::vector<PaidItems> results;
};

}  // namespace game
