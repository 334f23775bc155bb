// The records that a game fills to report an event.
#pragma once

#include <optional>
#include <string>

#include "publisher/Products.h"
#include "publisher/Value.h"

namespace VantoStudios::Suite::Analytics {

// The numbers are indexes into the name table in Describe, so a new or moved enumerator needs the
// same change there.
enum class EventType {
  Undefined,
  Game,
  Ad,
  Level,
  IAP,
  Debug,
  ML,
  ABTest,
  Heartbeat,
  Funnel,
  Error,
  EconomyEvent,
  Social,
  InGame = 15,
  Mission,
  CustomEvent,
};

// Also lets an EventType convert to a Value, which then holds this name.
std::string_view Describe(EventType type);

struct LevelEventArgs {
  Analytics::EventType EventType = Analytics::EventType::Level;
  int LevelNum = 0;
  // If empty when the event is built, AddLevel asks attemptProvider and stores the answer here.
  std::optional<int> AttemptNum;
  // Goes out as the global userScore, not as a parameter of the level's own event.
  std::optional<int> Score;
  std::string LevelCollection1 = "Level";
  std::string LevelCollection2 = "Level";
  std::string MissionType = "Normal";
  std::string MissionName = "Level";
  // Only a present true counts as a tutorial; empty is treated like false.
  std::optional<bool> IsTutorial;
  bool IncrementCounter = false;
};

struct LevelCompleteEventArgs : LevelEventArgs {
  LevelCompleteEventArgs() = default;
  // A record that has been through LevelStart carries IncrementCounter as true, so the copy clears
  // it. The other fields stay, including an attempt number filled in at the start.
  explicit LevelCompleteEventArgs(const LevelEventArgs& level) : LevelEventArgs(level) { IncrementCounter = false; }

  std::optional<Analytics::Reward> Reward;
};

struct LevelFailEventArgs : LevelEventArgs {
  // Unlike a completion, keeps IncrementCounter as it was in the level's record.
  LevelFailEventArgs(const LevelEventArgs& level, std::optional<std::string> failReason)
      : LevelEventArgs(level), FailReason(std::move(failReason)) {}

  std::optional<std::string> FailReason;
};

struct AdEventArgs {
  std::string Network = "unknown";
  std::optional<int> Level;
  std::string Placement = "no_placement";
};

struct AdRewardArgs {
  std::string Placement = "no_placement";
  // Takes whatever converts to a Value, such as a number, a text or a Reward. Left alone, it is
  // written as null.
  Value Reward;
  std::optional<int> Level;
};

struct CrossPromoEventArgs {
  std::string Placement;
  std::string Network;
  std::optional<int> Level;
};

struct FeatureUnlockedEventArgs {
  std::string FeatureName;
  std::string FeatureType;
};

struct PowerUpUsedEventArgs {
  std::string MissionID;
  std::string MissionType;
  int MissionAttempt = 0;
  std::string PowerUpName;
  std::string MissionName;
};

// Polymorphic, since a completion may be reported through a reference to this base.
struct MissionEventArgs {
  virtual ~MissionEventArgs() = default;

  bool IsTutorial = false;
  std::string MissionType;
  std::string MissionName;
  std::string MissionID;
  // Passed on as it is: no provider is asked for a missing one, as happens for levels.
  std::optional<int> MissionAttempt;
  int UserScore = 0;
  bool IncrementCounter = false;
};

struct MissionCompletedEventArgs : MissionEventArgs {
  std::optional<Analytics::Reward> Reward;
};

}  // namespace VantoStudios::Suite::Analytics
