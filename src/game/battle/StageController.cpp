// The choice of the level, its reports, and the stage's part in skills, a fall and a revive.
#include "game/battle/StageController.h"

#include <algorithm>

#include "game/battle/PushBackController.h"
#include "game/battle/SlowSnowController.h"
#include "game/data/GamePlaySaveData.h"
#include "game/data/PreferenceKeys.h"
#include "game/economy/GamePlayEconomyController.h"
#include "game/services/IObjectPoolService.h"
#include "game/services/ITutorialService.h"
#include "game/services/analytics/AnalyticsExtensions.h"

namespace game {
namespace {

constexpr float SlowSkillSeconds = 5;

// Reads what SetStageData chooses, so it is of use only after that has run.
ExtraData DetailsOf(const StageController& stage) {
  return {{"levelUniqueID", stage.uniqueLevel}, {"chapter_id", stage.chapterId}, {"stage_count", stage.WaveCount()}};
}

}  // namespace

void StageController::Initialize(GamePlayEconomyController& economyController, const GamePlaySaveData* saveData) {
  // Comes first, because both the limit on the saved stage and the start event depend on the
  // chosen level.
  SetStageData();
  // With 5 waves, a saved stage of 7 becomes 4, the last index; a level without waves gives 0.
  if (saveData != nullptr) {
    // The level may have had more waves when the run was saved.
    stage = std::max(std::min(saveData->currentStage, WaveCount() - 1), 0);
  } else {
    LevelStartEvent();
  }
  _economyController = economyController;
  _objectPoolService = Resolve<IObjectPoolService>();
  _tutorialService = Resolve<ITutorialService>();
}

// The pool outlives the scene, and nothing that is parked is used again.
void StageController::OnDestroy() {
  // Null if the stage is destroyed before Initialize has run.
  if (_objectPoolService) _objectPoolService->Flush();
}

void StageController::SetStageData() {
  level = std::max(Preferences().GetInt(PreferenceKeys::PlayerLevel, 1), 1);
  int total = 0;
  for (const LevelDataScriptable* chapter : data) total += static_cast<int>(chapter->levels.size());
  // Without levels the defaults stay, no theme is set and WaveCount is 0.
  if (total == 0) return;
  // Wraps from 1, not 0: with 30 levels in all, level 30 stays 30 and level 31 plays 1 again.
  uniqueLevel = (level - 1) % total + 1;

  const auto firstChapterSize = static_cast<int>(data[0]->levels.size());
  // With 20 levels in the first chapter, unique level 25 is level 5 of the second.
  const bool isIce = uniqueLevel > firstChapterSize;
  const std::vector<LevelData>& levels = data[isIce ? 1 : 0]->levels;
  themeController->SetTheme(isIce ? SceneTheme::Ice : SceneTheme::Dark);
  chapterId = isIce ? 2 : 1;
  currentChapterLevel = isIce ? uniqueLevel - firstChapterSize : uniqueLevel;
  maxChapterLevel = static_cast<int>(levels.size());
  // A span only views the waves, so the level data must outlive this stage.
  _stageData = levels.at(static_cast<std::size_t>(currentChapterLevel - 1)).level;
}

void StageController::LevelStartEvent() {
  // The count grows with each fresh start and goes back to 0 on a win, so it spans all the tries
  // at a level.
  const int attempt = Increased(Preferences().GetInt(PreferenceKeys::AttemptCount, 0));
  Preferences().Write(PreferenceKeys::AttemptCount, attempt);
  AnalyticsExtensions::Fire(LevelEventArgs{.LevelNum = level, .AttemptNum = attempt}, LevelEventTypeEnum::Start,
                            DetailsOf(*this));
}

void StageController::LevelCompleteEvent() {
  const int attempt = Preferences().GetInt(PreferenceKeys::AttemptCount, 1);
  Preferences().Write(PreferenceKeys::AttemptCount, 0);
  AnalyticsExtensions::Fire(LevelCompleteEventArgs({.LevelNum = level, .AttemptNum = attempt}), DetailsOf(*this));
}

void StageController::CompleteLevel() {
  // First, so that it reaches storage together with the saved run's deletion: a kill in between would lose the win.
  Preferences().Write(PreferenceKeys::PlayerLevel, Increased(level));
  OnLevelComplete();
  // The write above leaves the level field alone, so this event names the level just won.
  LevelCompleteEvent();
}

std::string StageController::GetWaveProgressText() const {
  return fmt::format("Stage {} / {}", stage + 1, WaveCount());
}

void StageController::OnStageFailed() {
  // The flag covers what the loop cannot: enemies that spawn later start with gameIsFinished set,
  // and a cleared wave is not reported while it holds.
  _isWallDown = true;
  for (const Ref<BaseEnemyController>& enemy : enemies) enemy->gameIsFinished = true;
  _objectPoolService->Flush();
}

void StageController::OnReviveRwSuccess(const RectTransform& rect) {
  _isWallDown = false;
  PushBackAllEnemies(rect);
  for (const Ref<BaseEnemyController>& enemy : enemies) enemy->gameIsFinished = false;
}

void StageController::PushBackAllEnemies(const RectTransform& rect) {
  pushBackController.Instantiate().Initialize(rect, *wallPivotPoint);
}

void StageController::SlowDownAllEnemies(const RectTransform& rect) {
  // Runs on landing, so it slows the enemies listed then, not those present when the skill was
  // used.
  slowSnowController.Instantiate().Initialize(rect, *scenePivotPoint, [self = Ref(this)] { self->SlowAllEnemies(); });
}

// At time 100, with 10 seconds held earlier and a hold running since 95, this gives 85, and stays
// at 85 until the hold ends.
double StageController::UnheldTime() const {
  const double now = World::Current().Time();
  return now - _heldSeconds - (_haltedForTutorial ? now - _holdStart : 0);
}

void StageController::SlowAllEnemies() {
  for (const Ref<BaseEnemyController>& enemy : enemies) enemy->SlowWithTime(SlowSkillSeconds);
}

void StageController::EnemyStateForTutorial(bool tutorialState) {
  // Only a change of state touches the clock: a repeated true keeps the first start, and a
  // repeated false adds nothing. Both tests need the old flag, so it is set after them.
  if (tutorialState && !_haltedForTutorial) _holdStart = World::Current().Time();
  if (!tutorialState && _haltedForTutorial) _heldSeconds += World::Current().Time() - _holdStart;
  // Also releases or holds the spawns waiting in SpawnAfter, and Appear reads it for enemies that
  // come later.
  _haltedForTutorial = tutorialState;
  for (const Ref<BaseEnemyController>& enemy : enemies) {
    tutorialState ? enemy->StopForTutorial() : enemy->ActivateForTutorial();
  }
}

}  // namespace game
