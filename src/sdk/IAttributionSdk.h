// What the game and the publisher's facade need from an install-attribution SDK.
#pragma once

#include "sdk/Parameters.h"

namespace sdk {

struct AttributionEvent {
  std::string token;
  Parameters callbackParameters;
};

struct AdRevenue {
  std::string source;
  double amount = 0;
  std::string currencyCode;
};

class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;

  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace sdk
