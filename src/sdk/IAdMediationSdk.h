// What the game needs from an ad-mediation SDK. Everything, the notifications included, happens on the world's thread.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace sdk {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner, MRec };

// One T for each format.
template <class T>
struct PerFormat {
  std::array<T, 5> values{};

  T& operator[](AdFormat format) { return values[static_cast<std::size_t>(format)]; }
  const T& operator[](AdFormat format) const { return values[static_cast<std::size_t>(format)]; }
};

struct AdUnit {
  AdFormat format;
  std::string id;
};

struct AdInfo {
  std::string networkName;
  double revenue = 0;  // US dollars.
};

enum class AdError { NoFill, NetworkError, NotReady, DisplayFailed };

constexpr std::string_view NameOf(AdError error) {
  constexpr std::array names{"NoFill", "NetworkError", "NotReady", "DisplayFailed"};
  return names.at(static_cast<std::size_t>(error));
}

// A showing sends `displayed`, `revenuePaid`, then `rewardReceived` if it was earned, and `hidden`; or it sends
// `displayFailed` alone.
struct AdNotifications {
  engine::Signal<const AdInfo&> loaded;
  engine::Signal<AdError> loadFailed;
  engine::Signal<const AdInfo&> displayed;
  engine::Signal<AdError> displayFailed;
  engine::Signal<const AdInfo&> clicked;
  engine::Signal<const AdInfo&> revenuePaid;
  engine::Signal<const AdInfo&> rewardReceived;
  engine::Signal<const AdInfo&> hidden;
};

enum class AdViewPosition { TopCenter, BottomCenter };

class IAdMediationSdk : public engine::Object {
 public:
  engine::Signal<> initialized;
  PerFormat<AdNotifications> notifications;

  virtual void SetSdkKey(std::string_view key) = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  // Returns at once; `initialized` follows.
  virtual void Initialize() = 0;

  // The full-screen formats. An advertisement that was loaded can be shown once.
  virtual void Load(const AdUnit& unit) = 0;
  virtual bool IsReady(const AdUnit& unit) const = 0;
  virtual void Show(const AdUnit& unit, std::string_view placement) = 0;

  // The banner and the medium rectangle, which load by themselves once they are created, and start hidden.
  virtual void CreateView(const AdUnit& unit, AdViewPosition position) = 0;
  virtual void SetViewBackground(const AdUnit& unit, engine::Color color) = 0;
  virtual void SetViewVisible(const AdUnit& unit, bool visible) = 0;
};

}  // namespace sdk
