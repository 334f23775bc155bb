/*
 * Turns what happens in the game into named counts. Observe reads a table of gauges each frame and
 * adds one to a gauge's name when its reading has risen since the frame before. A new scene only
 * sets the starting readings, and its ad and board events are counted by handlers that BeginScene
 * subscribes. Tutorial steps are followed apart from the gauges, across scenes.
 */
#include "playtest/monkey/Reach.h"

#include <fmt/format.h>

#include "game/board/AutoSpinTutorialController.h"
#include "game/board/SpinButtonHoldController.h"
#include "game/data/PreferenceKeys.h"
#include "game/hud/SettingsMenuUI.h"
#include "game/services/ITutorialService.h"
#include "sdk/local/LocalAdMediation.h"

namespace playtest {
namespace {

// It counts whenever its reading rises within a scene.
struct Gauge {
  const char* name;
  int (*read)(const GameView& game);
};

// Yes-or-no states read as 0 or 1, so a battle counts once however many frames it lasts. The
// "revives" gauge is turned round: it falls to 0 at a loss and rises when the loss is undone in
// the same scene.
constexpr Gauge Gauges[] = {
    {"battles", [](const GameView& game) -> int { return game.flow->IsPlaying(); }},
    {"spins", [](const GameView& game) -> int { return game.machine->IsSpinning(); }},
    {"auto_spins", [](const GameView& game) -> int { return game.machine->spinButtonAutoHold->isAutoSpinActive; }},
    {"auto_spin_hints", [](const GameView& game) -> int { return game.machine->autoSpinTutorialController->IsLive(); }},
    {"won", [](const GameView& game) -> int { return game.IsWon(); }},
    {"lost", [](const GameView& game) -> int { return game.IsLost(); }},
    {"revives", [](const GameView& game) -> int { return !game.IsLost(); }},
    {"rerolls", [](const GameView& game) { return game.Economy().GetCurrentRollCounter(); }},
    {"slot_upgrades", [](const GameView& game) { return game.Economy().GetCurrentSlotUpgradeCounter(); }},
    {"energy_upgrades", [](const GameView& game) { return game.Economy().GetCurrentEnergyCounter(); }},
    {"offers_paid", [](const GameView& game) -> int { return game.machine->spinEnergyRvEffect->IsLive(); }},
    {"settings", [](const GameView& game) -> int { return game.hud->settingsMenu->settingMenuPanel->IsLive(); }},
    {"ads_shown", [](const GameView& /*game*/) -> int { return static_cast<bool>(World::Current().Cover()); }},
};

}  // namespace

void Reach::Observe() {
  const GameView& game = GameView::Current();
  // Must be read before BeginScene, which sets _scene.
  const bool isNewScene = !_scene;
  if (isNewScene) BeginScene(game);
  _readings.resize(std::size(Gauges));
  for (std::size_t i = 0; i < _readings.size(); ++i) {
    const int reading = Gauges[i].read(game);
    // One rise is one count, whatever its size: a counter that goes from 1 to 3 within a frame
    // adds 1.
    if (!isNewScene && reading > _readings[i]) Add(Gauges[i].name);
    _readings[i] = reading;
  }

  const int step = Resolve<ITutorialService>()->GetTutorialStep();
  if (step == _tutorialStep) return;
  if (step != ITutorialService::Finished) Add(fmt::format("step_{:02}", step));
  // A tutorial that was already finished when the scene began is not counted as finished again.
  if (step == ITutorialService::Finished && !isNewScene) Add("tutorials_finished");
  _tutorialStep = step;
}

void Reach::BeginScene(const GameView& game) {
  _scene = World::Current().ActiveScene();
  // A scene that begins at time zero is taken for the first after a start, and is neither a next
  // level nor a retry.
  if (World::Current().Time() > 0)
    Add(Preferences().GetInt(PreferenceKeys::AttemptCount) == 1 ? "next_levels" : "retries");
  auto& ads = sdk::LocalAdMediation::Current().notifications[sdk::AdFormat::Rewarded];
  // The handlers hold this object's address, so it must not move or die while they can still be
  // called.
  ads.loadFailed.Subscribe(_scene, [this] { Add("ads_failed"); });
  ads.displayFailed.Subscribe(_scene, [this] { Add("ads_failed"); });
  ads.rewardReceived.Subscribe(_scene, [this] { Add("ads_rewarded"); });
  game.tray->changeOnBoard.Subscribe(_scene, [this] { Add("board_changes"); });
}

// The map keeps the names sorted, so equal counts give equal text, such as {"lost": 2, "won": 1}.
// Names are written unescaped and must not contain quotes or backslashes.
std::string Reach::Json() const {
  std::vector<std::string> members;
  for (const auto& [name, times] : _counts) members.push_back(fmt::format(R"("{}": {})", name, times));
  return fmt::format("{{{}}}", fmt::join(members, ", "));
}

}  // namespace playtest
