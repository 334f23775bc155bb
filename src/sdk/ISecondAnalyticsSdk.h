// What the game needs from the analytics SDK that it reports to beside the publisher's facade.
#pragma once

#include <string_view>

#include "sdk/Parameters.h"

namespace sdk {

class ISecondAnalyticsSdk {
 public:
  virtual ~ISecondAnalyticsSdk() = default;

  // Events that come before this are dropped.
  virtual void Start() = 0;
  virtual void RecordCustomEvent(std::string_view name, const Parameters& parameters) = 0;
};

}  // namespace sdk
