// Stands in for an ad-mediation SDK with no network: every advertisement is one for the game itself, and pays nothing.
#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "sdk/IAdMediationSdk.h"

namespace sdk {

class HouseBanner;

class LocalAdMediation final : public IAdMediationSdk {
 public:
  static constexpr std::string_view NetworkName = "House";
  static constexpr engine::Seconds StartTime{0.2f};
  static constexpr engine::Seconds LoadTime{0.5f};

  // The current world's. Throws std::bad_cast if another SDK has been put in its place.
  static LocalAdMediation& Current();

  // For tests. While one is set, every load that ends, or every showing, fails with it.
  std::optional<AdError> loadError;
  std::optional<AdError> displayError;

  void SetSdkKey(std::string_view key) override { _hasKey = !key.empty(); }
  // House advertisements have no creatives to debug.
  void SetCreativeDebuggerEnabled(bool /*enabled*/) override {}
  void Initialize() override;

  void Load(const AdUnit& unit) override;
  bool IsReady(const AdUnit& unit) const override { return _units[unit.format].state == State::Ready; }
  void Show(const AdUnit& unit, std::string_view placement) override;

  void CreateView(const AdUnit& unit, AdViewPosition position) override;
  void SetViewBackground(const AdUnit& unit, engine::Color color) override;
  void SetViewVisible(const AdUnit& unit, bool visible) override;

 private:
  enum class State { Empty, Loading, Ready };
  struct Unit {
    State state = State::Empty;
    engine::Ref<HouseBanner> view;
  };

  engine::Task FinishStarting();
  engine::Task FinishLoading(AdFormat format);
  engine::Task ShowCard(AdFormat format);

  bool _hasKey = false;
  bool _rewardEarned = false;
  PerFormat<Unit> _units;
};

}  // namespace sdk
