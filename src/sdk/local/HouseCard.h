// The game's own full-screen advertisement. While it exists, the game stands still behind it.
#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace sdk {

class HouseCard : public engine::Component {
 public:
  static constexpr std::string_view TemplatePath = "Ads/HouseCard";
  static constexpr float CountdownSeconds = 5;

  // Works from the first moment: closing early only forfeits the reward.
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> artButton;
  // A second, large way out, shown in place of `countdown` once that has run out.
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::Label> continueLabel;
  engine::Ref<engine::GameObject> countdown;
  engine::Ref<engine::Label> countdownLabel;
  engine::Ref<engine::Slider> countdownBar;
  engine::Ref<engine::Label> hintLabel;
  engine::Ref<engine::Transform> rays;

  engine::Signal<> OnRewardEarned;

  void Open(bool offersReward);
  bool IsRewardEarned() const { return _offersReward && IsCountdownOver(); }

 private:
  void OnUpdate(float dt) override;
  bool IsCountdownOver() const;
  void Refresh();
  void Close();

  bool _offersReward = false;
  float _secondsShown = 0;
};

}  // namespace sdk
