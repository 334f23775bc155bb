/*
 * Builds analytics events and sends them to the attribution SDK. Report hands the scheduler a
 * closure that merges the additional data, lets the caller add its parameters and then fires the
 * event. Fire applies the filter, adds the standard parameters, sends, and only then moves the
 * counters on. Parameters are added without replacing, so the order of these steps decides which
 * value wins.
 */
#include "publisher/AnalyticsModule.h"

#include <cmath>

#include "engine/device/DateText.h"
#include "engine/scene/World.h"
#include "publisher/SnakeCase.h"
#include "sdk/Sdks.h"

namespace VantoStudios::Suite::Analytics {
namespace {

using namespace engine;

constexpr std::string_view CoreVersion = "1.0.0";
constexpr std::string_view ModuleVersion = "1.0.0";

void Send(const AnalyticsEvent& event) {
  sdk::AttributionEvent custom{"custom_event", {{"evName", std::string(event.payloadName)}}};
  for (const auto& [key, value] : event.parameters)
    custom.callbackParameters.emplace_back(ToSnakeCase(key), value.Text());
  sdk::Sdks::Current().attribution->TrackEvent(custom);
  Log::Info("Event {} was sent to the install-attribution SDK.", event.payloadName);
}

}  // namespace

AnalyticsModule& AnalyticsModule::Current() { return World::Current().Get<AnalyticsModule>(); }

Task AnalyticsModule::Initialize() {
  co_await DelayFrames(StartupFrames);
  scheduler.OnInitialized();
}

void AnalyticsModule::Report(std::string_view payloadName, EventType type, Dictionary extra,
                             std::function<void(AnalyticsEvent&)> addParameters) {
  // The name is captured as a view, so its text must live until the closure has run. The module
  // must too, as it is captured by pointer.
  scheduler.Schedule([this, payloadName, type, extra = std::move(extra), addParameters = std::move(addParameters)] {
    AnalyticsEvent event{.payloadName = payloadName, .type = type, .additionalData = AdditionalDataWith(extra)};
    addParameters(event);
    Fire(event);
  });
}

Dictionary AnalyticsModule::AdditionalDataWith(const Dictionary& extra) const {
  Dictionary data{{"coreVersion", CoreVersion}, {"analyticsVersion", ModuleVersion}};
  // The first value of a key stays: the two versions win over the global data, and the global data
  // over the event's own.
  for (const Dictionary* source : {&globalAdditionalData, &extra}) {
    for (const auto& [key, value] : *source) {
      if (!data.TryAdd(key, value))
        Log::Warning("Duplicate key in additional data: {}. First value will be used.", key);
    }
  }
  return data;
}

void AnalyticsModule::Fire(AnalyticsEvent& event) {
  // A rejected event leaves both the stored counter and the sequence number as they were.
  if (!filter.Accepts(event.payloadName)) return;
  const std::string counterKey = fmt::format("VS_Counter_{}", event.payloadName);
  // Counts from 1 for each event name and is kept in the preferences, unlike _sequenceNumber,
  // which counts events of all names together.
  const int counter = Preferences().GetInt(counterKey, 1);
  AddStandardParameters(event, counter);
  Send(event);

  Preferences().Write(counterKey, Increased(counter));
  ++_sequenceNumber;
  OnEventFired(event);
  Log::Info("{} event {} has {} parameters: {}", Describe(event.type), event.payloadName, event.parameters.size(),
            Value(event.parameters).Json());
}

// What the caller has added under one of these names stays, and globalParameters come after the
// standard ones, so a global "timestamp" has no effect.
void AnalyticsModule::AddStandardParameters(AnalyticsEvent& event, int eventSequenceId) const {
  const World& world = World::Current();
  event.Add("timeInApp", std::lround(world.Time()));
  event.Add("timestamp", FormatDate(world.devices.wallClock.UtcSeconds()));
  event.Add("sequenceId", _sequenceNumber);
  event.Add("eventSequenceId", eventSequenceId);
  event.Add("user_global_mission", missions.ToList());
  event.Add("user_global_level", levels.ToList());
  if (!abCohorts.empty()) event.Add("abCohort", abCohorts);
  for (const auto& [key, value] : globalParameters) event.Add(key, value);
  event.Add("additionalData", event.additionalData);
}

}  // namespace VantoStudios::Suite::Analytics
