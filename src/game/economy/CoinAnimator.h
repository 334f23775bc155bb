// Coins that fly into the HUD's counter, singly or out of the wave's reward chest. It moves only pictures: the
// caller pays.
#pragma once

#include <deque>
#include <functional>

#include "engine/device/AudioSource.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/core/Prelude.h"

namespace game {

// An action may be empty. It runs later, unless this component is gone by then.
class CoinAnimator : public Component {
 public:
  using Action = std::function<void()>;

  Ref<RectTransform> coinPivot;  // The counter's icon, where every coin lands.
  Template<Image> coinPrefab;
  Ref<Transform> coinParent;  // Where idle coins live; the chest's parent too.
  float randomRaidus = 0;     // How far a coin scatters from a world point, in world units.
  Ref<Image> chestImage;
  Ref<Image> progessChestImage;  // At the end of the wave bar, where the chest starts.
  Ref<ParticleSystem> chestOpenEffect;
  Ref<AudioSource> chestSound;

  // `action` runs as the coin lands.
  void SpawnCoinAtWorldPosition(Vec3 worldPosition, Action action);
  // From a point in the coins' parent. Returns the coin's spreading move, `delay` seconds after which it jumps.
  Tween SpawnCoinAtScreenPosition(Vec2 screenPosition, float delay);
  // Shows 10 to 15 coins. `action` runs 2.3 s after the call, while the last of them are still flying.
  void OpenChest(int goldCount, Action action);

  // A coin's last jump, into the counter.
  void MoveUI(Ref<Image> coinImage, Action action);
  void MoveUIFinalAction(Ref<Image> coinImage, Action action);
  void HighlighCoinPivot();

  // An idle coin, or a new one, switched on.
  Image& GetCointImage();
  // The point at this component's distance from the camera that covers `worldPosition` on screen.
  Vec3 SessionTargetUIPosition(Vec3 worldPosition) const;

 private:
  void OnCreate() override;
  Task PlayChest(int coinCount, Action action);
  void JumpToCounter(Ref<Image> coin, float jumpPower, Action action);
  Vec2 RandomDirection();

  std::deque<Ref<Image>> _coinPool;
  Random _random = World::Current().NewRandom();
  Vec2 _startingPosition{0};
  Vec2 _startingSize{0};
};

}  // namespace game
