// Stand-ins for the two SDKs that take events. Each writes them to a file, and sends nothing anywhere.
#pragma once

#include "sdk/IAttributionSdk.h"
#include "sdk/ISecondAnalyticsSdk.h"
#include "sdk/local/EventFile.h"

namespace sdk {

class LocalAttribution final : public IAttributionSdk {
 public:
  explicit LocalAttribution(EventFile file) : _file(std::move(file)) {}

  void TrackEvent(const AttributionEvent& event) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;

 private:
  EventFile _file;
};

class LocalSecondAnalytics final : public ISecondAnalyticsSdk {
 public:
  explicit LocalSecondAnalytics(EventFile file) : _file(std::move(file)) {}

  void Start() override { _started = true; }
  void RecordCustomEvent(std::string_view name, const Parameters& parameters) override;

 private:
  EventFile _file;
  bool _started = false;
};

}  // namespace sdk
