/*
 * Compares the running game with its stored preferences frame by frame and logs the mismatches.
 * The level, tutorial state and saved run that one call of Check reads are what the next call
 * judges the game by. When a scene begins, the run last read becomes what that scene has to
 * restore, and a new ItemAudit takes over its items.
 */
#include "playtest/monkey/Invariants.h"

#include <algorithm>
#include <cmath>

#include "game/data/PreferenceKeys.h"
#include "game/services/ITutorialService.h"

namespace playtest {
namespace {

// In seconds.
constexpr double SweepInterval = 0.5;  // Shorter than a projectile or a dying enemy lasts.
constexpr double SettlingTime = 1;

bool IsFinite(const Transform& transform) {
  const Quat turn = transform.Rotation();
  // One sum is enough: an infinity or NaN in one component carries through, and infinities of
  // opposite sign make a NaN rather than cancel.
  return std::isfinite(glm::dot(transform.Position() + transform.WorldScale(), Vec3(1)) + glm::dot(turn, turn));
}

}  // namespace

Invariants::Invariants(const Rig& rig) : _rig(rig), _level(rig.preferences->GetInt(PreferenceKeys::PlayerLevel, 1)) {
  _isTutorialFinished = rig.preferences->GetInt(PreferenceKeys::TutorialStep) == ITutorialService::Finished;
  ReadSavedRun();
}

// BeginScene must come before ReadSavedRun, as it judges the scene by the run that the last frame
// left. CheckSavedRun follows both the item count and the read, so that it compares two states of
// the same frame.
void Invariants::Check() {
  const GameView& game = GameView::Current();
  if (!_scene) BeginScene(game);
  _items->Check(game);
  if (game.Economy().GetCurrency() < 0) Log::Error("The coins stand at {}", game.Economy().GetCurrency());
  if (game.IsWon() && game.IsLost()) Log::Error("Both end panels are open");
  CheckStoredProgress(game);
  ReadSavedRun();
  CheckSavedRun(game);
  CheckEveryObject(game);
}

void Invariants::BeginScene(const GameView& game) {
  _scene = World::Current().ActiveScene();
  _isWon = false;
  _nextSweep = _lastDisturbed = 0;
  if (!_isTutorialFinished) _savedRun.reset();
  _items.emplace(game, _savedRun);
  // The run may just have been dropped or changed here, so even an unchanged text must be parsed
  // again.
  _savedText.clear();

  GamePlaySaveData run = game.flow->CurrentRun();
  if (game.stage->level != _level) Log::Error("Level {} is stored, and level {} began", _level, game.stage->level);
  if (!_savedRun) {
    if (_items->OnMachine() != ItemCount{} || run.currentStage != 0) Log::Error("A new run began as {}", run.ToJson());
    return;
  }
  run.itemsOnSpawner = _savedRun->itemsOnSpawner;  // The tray is dealt later.
  // A wave past the end comes back as the last one: with 5 waves, a saved 7 is expected as 4.
  _savedRun->currentStage = std::min(_savedRun->currentStage, game.stage->WaveCount() - 1);
  if (run != *_savedRun) Log::Error("The run {} came back as {}", _savedRun->ToJson(), run.ToJson());
}

void Invariants::CheckStoredProgress(const GameView& game) {
  // Only the frame in which a win first shows may raise the level; _isWon keeps the later frames
  // of that win from expecting another rise.
  const int expected = game.IsWon() && !_isWon ? engine::Increased(_level) : _level;
  _isWon = game.IsWon();
  _level = Preferences().GetInt(PreferenceKeys::PlayerLevel, 1);
  if (_level != expected) Log::Error("The stored level is {}, not {}", _level, expected);

  const bool isFinished = Preferences().GetInt(PreferenceKeys::TutorialStep) == ITutorialService::Finished;
  if (_isTutorialFinished && !isFinished) Log::Error("The finished tutorial came back");
  _isTutorialFinished = isFinished;
}

// The reader itself logs a text that cannot be restored.
void Invariants::ReadSavedRun() {
  std::string text = _rig.preferences->GetString(PreferenceKeys::SavedRun);
  if (text.empty()) {
    _savedRun.reset();
  } else if (text != _savedText) {
    _savedRun = GamePlaySaveData::FromJson(text, _rig.resources->Get<ItemsScriptable>(ItemsScriptable::Path));
  }
  _savedText = std::move(text);
}

void Invariants::CheckSavedRun(const GameView& game) const {
  if (game.IsOver()) {
    if (_savedRun) Log::Error("A run that is over is still saved");
    return;
  }
  // Without a saved run the machine must be empty too. The tray stays out of both sides until it
  // is dealt.
  ItemCount held = _items->OnMachine();
  ItemCount saved = _savedRun ? ItemCount::OnMachine(*_savedRun) : ItemCount{};
  if (_items->IsTrayDealt()) {
    held = held + _items->OnTray();
    if (_savedRun) saved = saved + ItemCount::OnTray(*_savedRun);
  }
  if (saved != held) Log::Error("The board holds {}, and the saved run {}", held.Text(), saved.Text());
  // What the game would save now, a chest that has yet to pay included: each change of the coins saves the run.
  const int coins = game.flow->CurrentRun().currency;
  if (_savedRun && _savedRun->currency != coins) Log::Error("Of {} coins, {} are saved", coins, _savedRun->currency);
}

void Invariants::CheckEveryObject(const GameView& game) {
  const World& world = World::Current();
  const bool isBoardOpen = _isTutorialFinished && _items->IsTrayDealt() && game.board->playButton->interactable;
  const Pointer& pointer = Pointer::Current();
  // Noted ahead of the early return, or a short touch between two sweeps would go unseen.
  if (!isBoardOpen || pointer.IsHeld() || pointer.WasPressedThisFrame()) _lastDisturbed = world.Time();
  if (world.Time() < _nextSweep) return;
  _nextSweep = world.Time() + SweepInterval;

  for (const Ref<Transform>& transform : world.FindAll<Transform>()) {
    if (!IsFinite(*transform)) return Log::Error("The pose of {} is not a number", transform->GetObject().name);
  }
  _items->CheckForStrays();
  // After a touch at 10.0 s, a sweep at 10.9 s skips this check and one at 11.4 s makes it.
  if (world.Time() > _lastDisturbed + SettlingTime) _items->CheckAtRest();
}

}  // namespace playtest
