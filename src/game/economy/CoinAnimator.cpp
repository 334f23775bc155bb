/*
 * Takes coin pictures from a pool, spreads them out from where they appear and lets them jump into
 * the counter. Both spawning methods go on through MoveUI to JumpToCounter, which puts the coin
 * back into the pool and then runs its action. The chest is a coroutine that flies to its resting
 * place, releases a burst of coins and runs its own action on a fixed schedule, without waiting
 * for the jumps. OnCreate must have run before a chest is opened, as it records that resting
 * place.
 */
#include "game/economy/CoinAnimator.h"

#include <algorithm>

#include "game/core/HudPlane.h"
#include "game/services/ISoundService.h"

namespace game {
namespace {

constexpr float FlyingScale = 1.7f;
constexpr float ChestSpread = 100;  // Canvas units.

}  // namespace

void CoinAnimator::OnCreate() {
  // PlayChest moves and resizes the chest, so its layout in the scene is noted here, before the
  // first opening, as the place and size to return to.
  _startingPosition = chestImage->GetRect().AnchoredPosition();
  _startingSize = chestImage->GetRect().SizeDelta();
}

void CoinAnimator::SpawnCoinAtWorldPosition(Vec3 worldPosition, Action action) {
  const Ref<Image> coin = GetCointImage();
  RectTransform& rect = coin->GetRect();
  rect.SetPosition(SessionTargetUIPosition(worldPosition));
  rect.SetLocalScale(0);
  Tween::Scale(rect, FlyingScale, 0.2f);
  const Vec3 scattered = SessionTargetUIPosition(worldPosition + Vec3(RandomDirection(), 0) * randomRaidus);
  Tween::Move(rect, scattered, 0.2f).OnComplete(this, [this, coin, action = std::move(action)] {
    MoveUI(coin, action);
  });
}

Tween CoinAnimator::SpawnCoinAtScreenPosition(Vec2 screenPosition, float delay) {
  const Ref<Image> coin = GetCointImage();
  RectTransform& rect = coin->GetRect();
  rect.SetLocalPosition({screenPosition, 0});
  rect.SetLocalScale(0);
  // The delay is as long as the spreading move below, so the coin stays at scale 0 until it has
  // reached its scattered place.
  Tween::Scale(rect, FlyingScale, 0.2f).SetDelay(0.2f);
  const auto jumpLater = [this, coin, delay] { Tween::DelayedCall(this, delay, [this, coin] { MoveUI(coin, {}); }); };
  return Tween::AnchorPos(rect, screenPosition + ChestSpread * RandomDirection(), 0.2f).OnComplete(this, jumpLater);
}

void CoinAnimator::OpenChest(int goldCount, Action action) {
  // A reward of 3 shows 10 coins and one of 200 shows 15.
  PlayChest(std::clamp(goldCount, 10, 15), std::move(action));
}

Task CoinAnimator::PlayChest(int coinCount, Action action) {
  const Ref<RectTransform> chest = chestImage->GetRect();
  chest->GetObject().SetActive(true);
  chestImage->SetEnabled(true);
  chest->SetPosition(progessChestImage->GetRect().Position());
  chest->SetSizeDelta(progessChestImage->GetRect().SizeDelta());
  co_await Delay(1s);

  Tween::SizeDelta(chest, _startingSize, 0.4f);
  const Tween jump = Tween::JumpAnchorPos(chest, _startingPosition, 3, 1, 0.4f);
  co_await jump;

  // The chest has an audio source of its own, so the sound setting is asked for here.
  if (Resolve<ISoundService>()->IsSoundEnabled()) chestSound->Play();
  chest->GetObject().SetActive(true);
  chestOpenEffect->Play();
  chestImage->SetEnabled(false);
  const Sequence burst = Sequence::Create(this);
  for (int i = 0; i < coinCount; ++i) {
    // The stagger is not part of the joined move: the coins spread together for 0.2 s, then coin i
    // waits i * 0.05 s before its jump. The fifteenth waits 0.7 s, as long as the interval
    // appended below.
    burst.Join(SpawnCoinAtScreenPosition(chest->LocalPosition(), static_cast<float>(i) * 0.05f));
  }
  burst.AppendInterval(0.7f);
  co_await burst;

  if (action) action();
}

void CoinAnimator::MoveUI(Ref<Image> coinImage, Action action) {
  JumpToCounter(coinImage, static_cast<float>(World::Current().SharedRandom().Next(-2, 2)), std::move(action));
}

void CoinAnimator::MoveUIFinalAction(Ref<Image> coinImage, Action action) {
  JumpToCounter(coinImage, 2, std::move(action));
}

void CoinAnimator::JumpToCounter(Ref<Image> coin, float jumpPower, Action action) {
  coin->GetRect().SetParent(coinPivot);
  Tween::JumpAnchorPos(coin->GetRect(), {0, 0}, jumpPower, 1, _random.Range(0.5f, 0.7f))
      .SetEase(Ease::InQuad)
      .OnComplete(this, [this, coin, action = std::move(action)] {
        // The coin is back in the pool and under its idle parent before the action runs, so an
        // action that spawns a coin may get this one again.
        coin->GetObject().SetActive(false);
        _coinPool.push_back(coin);
        coin->GetRect().SetParent(coinParent);
        if (action) action();
      });
}

void CoinAnimator::HighlighCoinPivot() {
  // Ends a pulse that is still running, so that two never pull at the scale together. The new one
  // starts from the icon's present size and settles at 1.
  Tween::KillAll(coinPivot);
  Tween::Scale(coinPivot, 1.1f, 0.2f).OnComplete(this, [this] { Tween::Scale(coinPivot, 1, 0.2f); });
}

Image& CoinAnimator::GetCointImage() {
  // A new coin passes through the pool too, so that front() always has an element.
  if (_coinPool.empty()) _coinPool.emplace_back(coinPrefab.Instantiate(coinParent));
  Image& coin = *_coinPool.front();
  _coinPool.pop_front();
  coin.GetObject().SetActive(true);
  return coin;
}

Vec3 CoinAnimator::SessionTargetUIPosition(Vec3 worldPosition) const {
  return ProjectToHudPlane(worldPosition, GetTransform());
}

Vec2 CoinAnimator::RandomDirection() { return Normalized(Vec2{_random.Range(-1, 1), _random.Range(-1, 1)}); }

}  // namespace game
