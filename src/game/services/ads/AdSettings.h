// The publisher's ad account, from assets/settings/ads.json. None of it is ever logged.
#pragma once

#include <string>
#include <string_view>

#include "sdk/IAdMediationSdk.h"

namespace game {

struct AdSettings {
  static constexpr std::string_view Path = "Settings/Ads";

  std::string sdkKey;
  sdk::PerFormat<std::string> unitIds;
};

}  // namespace game
