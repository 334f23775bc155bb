#include "playtest/monkey/Episode.h"

#include "game/board/TutorialStep.h"
#include "game/data/PreferenceKeys.h"
#include "game/services/ITutorialService.h"
#include "playtest/LevelPlay.h"
#include "playtest/monkey/Invariants.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/players/Player.h"
#include "sdk/local/LocalAdMediation.h"

namespace playtest {
namespace {

// In seconds.
constexpr float ShortestFrame = 0.004f;
constexpr float LongestFrame = 0.1f;
constexpr float LongestEpisode = 6 * 60;
// Behind the tutorial's wall, which cannot fall, a careless player takes over half an hour for the last level.
constexpr float LongestFinish = 90 * 60;

// Thrown through whoever is stepping the rig.
struct Breach {};

// Rich and battered, so that the dear upgrades and the fail panel are not far away.
GamePlaySaveData RandomRun(Random& random) {
  GamePlaySaveData run{.playerHealth = LogRange(random, 1, RunLimits::WallHealth),
                       .currentStage = random.Next(0, 8),
                       .currency = random.Next(0, 2000),
                       .energyUpgradeCount = random.Next(0, RunLimits::EnergyUpgrades + 1),
                       .slotUpgradeCount = random.Next(0, RunLimits::SlotUpgrades + 1)};
  const std::vector<ItemScriptableData>& kinds = GameResources().Get<ItemsScriptable>(ItemsScriptable::Path).items;
  const int kindCount = random.Next(1, static_cast<int>(kinds.size()) + 1);
  run.items.assign(RunLimits::Columns, {std::vector<BoardItemSave>(RunLimits::Rows)});
  for (const Place slot : Layout{.slotUpgrades = run.slotUpgradeCount}.OpenSlots()) {
    if (Chance(random, 0.3f)) continue;
    run.items[slot.column].items[slot.row] = {&kinds[random.Next(0, kindCount)], random.Next(1, MaxItemLevel + 1)};
  }
  return run;
}

class Episode {
 public:
  Episode(std::uint64_t seed, Reach& reach) : _random(seed), _reach(reach) { _rig.options.seed = seed; }

  EpisodeResult Play() {
    Install();
    _invariants.emplace(_rig);
    _rig.afterFrame = [this] { AfterFrame(); };
    try {
      _rig.Start();
      Check();
      const float length = _random.Range(0, LongestEpisode);
      while (_result.seconds < length)
        PlayStretch(std::min<double>(length, _result.seconds + LogRange(_random, 1, 40)));
      _reach.Add("focus_losses", _monkey.FocusLosses());
      HandOver();
    } catch (const Breach&) {  // It is in the log.
    } catch (const std::exception&) {
      Log::CurrentException();
    }
    _rig.Close();
    _result.errors = _rig.errors;
    return _result;
  }

 private:
  void Install() {
    if (Chance(_random, 0.4f)) return;
    // The levels repeat after the last, and the second has a hint of its own.
    SkipToLevel(_rig, Chance(_random, 0.15f) ? 2 : _random.Next(2, LevelCount(GameResources()) + 3));
    // A tutorial can outlast its level, and then starts again on a later one.
    if (Chance(_random, 0.1f)) _rig.preferences->Write(PreferenceKeys::TutorialStep, TutorialStep::PushBack);
    if (Chance(_random, 0.5f)) _rig.preferences->Write(PreferenceKeys::SavedRun, RandomRun(_random).ToJson());
  }

  // The monkey alone would seldom get far, so a player takes a turn now and then.
  void PlayStretch(double until) {
    _steadyFrame = Chance(_random, 0.5f) ? std::optional(LogRange(_random, ShortestFrame, LongestFrame)) : std::nullopt;
    sdk::LocalAdMediation& ads = sdk::LocalAdMediation::Current();
    ads.loadError = Chance(_random, 0.15f) ? std::optional(sdk::AdError::NoFill) : std::nullopt;
    ads.displayError = Chance(_random, 0.15f) ? std::optional(sdk::AdError::DisplayFailed) : std::nullopt;

    const bool isPlayersTurn = Chance(_random, 0.35f);
    const float patience = LogRange(_random, 0.05f, 3);
    while (_result.seconds < until) {
      // The end panels are left to the monkey: a player never revives.
      isPlayersTurn && !GameView::Current().IsOver() ? _player->Act() : _monkey.Act(patience);
    }
    // A restart takes an unfinished tutorial back to its beginning, so too many would keep the monkey from its end.
    while (Chance(_random, IsTutorialFinished() ? 0.2f : 0.03f)) Restart();
  }

  void Restart() {
    ++_result.restarts;
    _rig.Start();
    Check();
    if (Chance(_random, 0.5f)) _monkey.Act(0.5f);
  }

  void HandOver() {
    _isHandedOver = true;
    _rig.frameSeconds = 1.0f / 30;
    const auto isOver = [] { return GameView::Current().IsOver(); };
    _result.isStuck = !_player->PlayUntil([&] { return !isOver(); }, LongestFinish) ||
                      !_player->PlayUntil([&] { return isOver() && IsTutorialFinished(); }, LongestFinish);
    if (!_result.isStuck) return;
    const GameView& game = GameView::Current();
    Log::Error("Stuck {} wave {} of level {}, at tutorial step {}", game.flow->IsPlaying() ? "in" : "after",
               game.stage->stage, game.stage->level, Resolve<ITutorialService>()->GetTutorialStep());
  }

  void AfterFrame() {
    // A headless device keeps all that it was asked for.
    _rig.devices.audio.played.clear();
    _rig.devices.haptics.impacts.clear();
    Check();
    if (_isHandedOver) return;
    _result.seconds += World::Current().DeltaTime();
    _rig.frameSeconds = _steadyFrame ? *_steadyFrame : _random.Range(ShortestFrame, LongestFrame);
  }

  void Check() {
    _invariants->Check();
    if (!_rig.errors.empty()) throw Breach();
    if (!_isHandedOver) _reach.Observe();
  }

  static bool IsTutorialFinished() {
    return Resolve<ITutorialService>()->GetTutorialStep() == ITutorialService::Finished;
  }

  Rig _rig;
  Random _random;
  Reach& _reach;
  Monkey _monkey{_rig, _random};
  std::unique_ptr<Player> _player = MakePlayer(Chance(_random, 0.7f) ? "skilled" : "careless", _rig);
  std::optional<Invariants> _invariants;
  std::optional<float> _steadyFrame;  // With none, every frame has a length of its own.
  bool _isHandedOver = false;
  EpisodeResult _result;
};

}  // namespace

EpisodeResult PlayEpisode(std::uint64_t seed, Reach& reach) { return Episode(seed, reach).Play(); }

}  // namespace playtest
