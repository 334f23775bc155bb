// What stands behind the facade for the life of the process: its queue, its global values, and the way out to the
// install-attribution SDK.
#pragma once

#include <functional>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "publisher/AnalyticsEvent.h"
#include "publisher/EventFilter.h"
#include "publisher/EventScheduler.h"
#include "publisher/ProgressRecord.h"

namespace VantoStudios::Suite::Analytics {

class AnalyticsModule : public engine::Object {
 public:
  static constexpr int StartupFrames = 3;

  static AnalyticsModule& Current();

  EventScheduler scheduler;
  EventFilter filter;
  // Those that have a value go out with every event.
  Dictionary globalParameters{
      {"debug", "false"}, {"store", false},           {"userTutorial", false},    {"userLevel", {}},    {"userXP", {}},
      {"userScore", {}},  {"currentSoftBalance", {}}, {"currentHardBalance", {}}, {"buildVersion", {}},
  };
  Dictionary globalAdditionalData;
  Dictionary abCohorts;
  // Asked for the attempt number of a level record that has none.
  std::function<std::optional<int>(const LevelEventArgs&)> attemptProvider;
  ProgressRecord levels;
  ProgressRecord missions;

  engine::Signal<const AnalyticsEvent&> OnEventFired;

  // The app calls this, not the game.
  engine::Task Initialize();

  // Once the module is ready, has `addParameters` fill a new event, and fires it. `payloadName` must be a constant.
  void Report(std::string_view payloadName, EventType type, Dictionary extra,
              std::function<void(AnalyticsEvent&)> addParameters);

 private:
  Dictionary AdditionalDataWith(const Dictionary& extra) const;
  void Fire(AnalyticsEvent& event);
  void AddStandardParameters(AnalyticsEvent& event, int eventSequenceId) const;

  int _sequenceNumber = 1;  // Of the next event, whatever its name, in this run of the app.
};

}  // namespace VantoStudios::Suite::Analytics
