// The facade's events about levels, missions and what happens in them.
#include "engine/scene/World.h"
#include "publisher/AnalyticsModule.h"
#include "publisher/VantoAnalytics.h"

namespace VantoStudios::Suite::Analytics {
namespace {

AnalyticsModule& Module() { return AnalyticsModule::Current(); }
// Called while an event is being built, so a level's time runs from the building of its start
// event, not from the game's call.
double Now() { return engine::World::Current().Time(); }

// Pairs a start with its end. Both must give the same number and name, or the time comes out as 0.
// The attempt is no part of it, so a new attempt replaces the entry of the old one.
Dictionary NameOf(const LevelEventArgs& level) {
  return {{"levelNum", level.LevelNum}, {"missionName", level.MissionName}};
}

Dictionary NameOf(const MissionEventArgs& mission) {
  return {{"missionID", mission.MissionID}, {"missionName", mission.MissionName}};
}

// Sets both globals together so that they agree. Without a name the flag becomes false and
// tutorialMission stays as a key with no value.
void MarkTutorial(const std::optional<std::string>& missionName) {
  Module().globalParameters.Set("userTutorial", missionName.has_value());
  Module().globalParameters.Set("tutorialMission", missionName);
}

void EndTutorial(const std::string& missionName) {
  // Null until a first tutorial has started, as the key is not among the initial globals.
  const Value* marked = Module().globalParameters.Find("tutorialMission");
  // Completing another mission leaves the mark: with "Intro" marked, finishing "Level" changes
  // nothing.
  if (marked != nullptr && marked->Text() == missionName) MarkTutorial(std::nullopt);
}

void AddLevel(AnalyticsEvent& event, LevelEventArgs& level) {
  // The caller's own number wins. The provider's answer is written to the record, so a later event
  // that reuses the record sends the same number without asking again.
  if (!level.AttemptNum && Module().attemptProvider) level.AttemptNum = Module().attemptProvider(level);
  // Sent as text, "3" in JSON, whereas NameOf keeps the plain number 3.
  event.Add("levelNum", std::to_string(level.LevelNum));
  event.Add("levelAttempt", level.AttemptNum);
  // Replaces the global score for later events too; a record without a score leaves it with no
  // value.
  Module().globalParameters.Set("userScore", level.Score);
  event.Add("levelCollection1", level.LevelCollection1);
  event.Add("levelCollection2", level.LevelCollection2);
  event.Add("missionType", level.MissionType);
  event.Add("missionName", level.MissionName);
}

void AddMission(AnalyticsEvent& event, const MissionEventArgs& mission) {
  event.Add("isTutorial", mission.IsTutorial);
  event.Add("missionType", mission.MissionType);
  event.Add("missionName", mission.MissionName);
  event.Add("missionID", mission.MissionID);
  event.Add("missionAttempt", mission.MissionAttempt);
  // Belongs to this event alone and leaves the global userScore untouched.
  event.Add("userScore", mission.UserScore);
}

}  // namespace

void VantoAnalytics::LevelStart(std::shared_ptr<LevelEventArgs> args, const Dictionary& extra) {
  // The captured pointer keeps the record alive while the event waits, and changes made to it
  // meanwhile are still seen.
  Module().Report("level_start", EventType::Level, extra, [args](AnalyticsEvent& event) {
    AddLevel(event, *args);
    // Comes after AddLevel, so the provider sees the flag as the caller left it.
    args->IncrementCounter = true;
    Module().levels.Start(NameOf(*args), Now());
    if (args->IsTutorial == true) MarkTutorial(args->MissionName);
  });
}

void VantoAnalytics::LevelComplete(std::shared_ptr<LevelCompleteEventArgs> args, const Dictionary& extra) {
  Module().Report("level_complete", EventType::Level, extra, [args](AnalyticsEvent& event) {
    AddLevel(event, *args);
    event.Add("reward", args->Reward);
    // End also removes the entry, so completing twice gives 0 the second time. A start at 10.0 and
    // an end at 72.9 give 62.
    event.Add("timeInLevel", Module().levels.End(NameOf(*args), Now()));
    if (args->IsTutorial == true) EndTutorial(args->MissionName);
  });
}

void VantoAnalytics::LevelFail(const LevelEventArgs& args, const Dictionary& extra, std::string_view /*failReason*/) {
  Module().Report("level_fail", EventType::Level, extra, [args](AnalyticsEvent& event) {
    // The captured copy is const, while AddLevel may write an attempt number, so it works on a
    // fresh record. The caller's record never receives that number.
    LevelFailEventArgs fail(args, std::nullopt);
    AddLevel(event, fail);
    // Takes the level off the record as a completion does, but leaves any tutorial mark standing.
    event.Add("timeInLevel", Module().levels.End(NameOf(fail), Now()));
    event.Add("failReason", fail.FailReason);
  });
}

void VantoAnalytics::LevelRestart(std::shared_ptr<LevelEventArgs> args, const Dictionary& extra) {
  // Leaves the level's entry alone, so its time goes on from the last start.
  Module().Report("level_restart", EventType::Level, extra, [args](AnalyticsEvent& event) { AddLevel(event, *args); });
}

void VantoAnalytics::LevelAbandoned(std::shared_ptr<LevelEventArgs> args, const Dictionary& extra) {
  Module().Report("level_abandoned", EventType::Level, extra,
                  [args](AnalyticsEvent& event) { AddLevel(event, *args); });
}

void VantoAnalytics::MissionStarted(const MissionEventArgs& args, const Dictionary& extra) {
  Module().Report("mission_started", EventType::Mission, extra, [args](AnalyticsEvent& event) {
    AddMission(event, args);
    Module().missions.Start(NameOf(args), Now());
  });
}

void VantoAnalytics::MissionCompleted(const MissionCompletedEventArgs& args, const Dictionary& extra) {
  Module().Report("mission_complete", EventType::Mission, extra, [args](AnalyticsEvent& event) {
    AddMission(event, args);
    event.Add("reward", args.Reward);
    // Gives 0 unless a mission with the same ID and name was started in this run.
    event.Add("timeInMission", Module().missions.End(NameOf(args), Now()));
  });
}

void VantoAnalytics::PowerUpUsed(const PowerUpUsedEventArgs& args, const Dictionary& extra) {
  Module().Report("powerup_used", EventType::InGame, extra, [args](AnalyticsEvent& event) {
    event.Add("missionID", args.MissionID);
    event.Add("missionType", args.MissionType);
    // A plain int, so an attempt that the caller leaves unset goes out as 0.
    event.Add("missionAttempt", args.MissionAttempt);
    event.Add("powerUpName", args.PowerUpName);
    event.Add("missionName", args.MissionName);
  });
}

void VantoAnalytics::FeatureUnlocked(const FeatureUnlockedEventArgs& args, const Dictionary& extra) {
  Module().Report("feature_unlocked", EventType::InGame, extra, [args](AnalyticsEvent& event) {
    event.Add("featureName", args.FeatureName);
    event.Add("featureType", args.FeatureType);
  });
}

}  // namespace VantoStudios::Suite::Analytics
