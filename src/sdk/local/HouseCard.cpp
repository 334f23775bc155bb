/*
 * Runs the card from opening to destruction. Each update adds the frame's time to one total, and
 * Refresh derives countdown, button and rays from that total. Both ways out end in Close, which
 * destroys the object.
 */
#include "sdk/local/HouseCard.h"

#include <cmath>

#include "engine/scene/World.h"

namespace sdk {
namespace {

constexpr float RayDegreesPerSecond = 9;
constexpr float PulseDepth = 0.03f;
constexpr float PulseRadiansPerSecond = 6;

}  // namespace

void HouseCard::Open(bool offersReward) {
  _offersReward = offersReward;
  closeButton->OnClick.Subscribe(this, &HouseCard::Close);
  continueButton->OnClick.Subscribe(this, &HouseCard::Close);
  continueLabel->text = offersReward ? "COLLECT" : "CONTINUE";
  engine::World::Current().SuspendBehind(GetTransform());
  Refresh();
}

// Tweens stand still with the game, so the card moves its parts by hand.
void HouseCard::OnUpdate(float dt) {
  // Taken before the time is added, so the signal goes out once, in the frame that crosses five
  // seconds.
  const bool wasEarned = IsRewardEarned();
  _secondsShown += dt;
  Refresh();
  if (IsRewardEarned() && !wasEarned) OnRewardEarned();
}

bool HouseCard::IsCountdownOver() const { return _secondsShown >= CountdownSeconds; }

void HouseCard::Refresh() {
  const bool over = IsCountdownOver();
  const float secondsLeft = CountdownSeconds - _secondsShown;
  countdown->SetActive(!over);
  countdownBar->SetValue(_secondsShown / CountdownSeconds);
  // Rounded up: with 3.8 seconds left it reads 4, and it does not reach 0.
  if (!over)
    countdownLabel->text = fmt::format("{} {:.0f}", _offersReward ? "REWARD IN" : "ENDS IN", std::ceil(secondsLeft));
  if (_offersReward) hintLabel->text = over ? "Your reward is ready!" : "Close now and you lose the reward";

  continueButton->GetObject().SetActive(over);
  // From the end of the countdown the negated time grows from about 0, so the pulse starts near
  // normal size and swells first.
  continueButton->GetTransform().SetLocalScale(1 + PulseDepth * std::sin(-secondsLeft * PulseRadiansPerSecond));
  rays->SetLocalRotation(engine::Euler({0, 0, -RayDegreesPerSecond * _secondsShown}));
}

void HouseCard::Close() { GetObject().Destroy(); }

}  // namespace sdk
