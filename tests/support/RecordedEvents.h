// Takes the place of both SDKs that receive events, and keeps what they are given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"

namespace sdk {

struct RecordedEvent {
  std::string name;
  Parameters parameters;

  // "(absent)" for a key that it does not have.
  std::string operator[](std::string_view key) const {
    for (const auto& parameter : parameters) {
      if (parameter.first == key) return parameter.second;
    }
    return "(absent)";
  }

  // "name key=value key=value"
  std::string Text() const {
    std::string text = name;
    for (const auto& [key, value] : parameters) text += ' ' + key + '=' + value;
    return text;
  }
};

struct RecordedEvents final : IAttributionSdk, ISecondAnalyticsSdk {
  // For every run that is started with these options.
  static std::shared_ptr<RecordedEvents> Install(app::AppOptions& options) {
    const auto events = std::make_shared<RecordedEvents>();
    options.setUpSdks = [events](Sdks& sdks) {
      sdks.attribution = events;
      sdks.secondAnalytics = events;
    };
    return events;
  }

  std::vector<RecordedEvent> attribution;
  std::vector<AdRevenue> revenue;
  std::vector<RecordedEvent> second;

  void TrackEvent(const AttributionEvent& event) override {
    attribution.push_back({event.token, event.callbackParameters});
  }
  void TrackAdRevenue(const AdRevenue& paid) override { revenue.push_back(paid); }
  void Start() override {}
  void RecordCustomEvent(std::string_view name, const Parameters& parameters) override {
    second.push_back({std::string(name), parameters});
  }
};

}  // namespace sdk
