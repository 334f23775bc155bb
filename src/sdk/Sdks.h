// The three outside SDKs that a world talks to. The app chooses them before start-up.
#pragma once

#include <filesystem>
#include <memory>

#include "sdk/IAdMediationSdk.h"
#include "sdk/IAttributionSdk.h"
#include "sdk/ISecondAnalyticsSdk.h"

namespace sdk {

struct Sdks {
  // The local stand-ins, none of which uses a network. They keep their records in `dataFolder`; with none, nowhere.
  explicit Sdks(const std::filesystem::path& dataFolder = {});

  static Sdks& Current();

  std::shared_ptr<IAdMediationSdk> ads;
  std::shared_ptr<IAttributionSdk> attribution;
  std::shared_ptr<ISecondAnalyticsSdk> secondAnalytics;
};

}  // namespace sdk
