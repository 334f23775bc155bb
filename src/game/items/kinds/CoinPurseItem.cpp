// The coin purse. It is tossed up, pays at the top and falls away.
#include "game/economy/GamePlayEconomyController.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

// Runs when the rise completes, 0.4 seconds into the toss, and not when the purse is put away. A
// purse stopped on its way down has therefore already paid.
void Pay(const Projectile& purse) {
  purse.PlayHitSound();
  Tween::Scale(purse.Visual(), 0, 0.2f).SetDelay(0.5f);
  // Rounds up, where Damage() would truncate: a power of 2.2 pays 3, and any power above zero pays
  // at least 1.
  purse.economy->AddCurrency(static_cast<int>(glm::ceil(purse.Power())), purse.Visual());
}

}  // namespace

CoinPurseItem::CoinPurseItem() : ThrownItem({.targetRotation = {315, 0, 0}, .hitSound = "Items/CoinPurse/Sound/Hit"}) {}

// The controller has to be set before ReleaseAll, because each release task takes its own copy of
// the projectile and would miss a later assignment.
void CoinPurseItem::Use(GamePlayEconomyController& economyController, float /*delay*/, float spinPower,
                        int jackPotCount) {
  std::vector<Projectile> projectiles = BeginUse(spinPower, jackPotCount);
  for (Projectile& projectile : projectiles) projectile.economy = economyController;
  ReleaseAll(projectiles, jackPotCount);
}

void CoinPurseItem::PopUp(const Projectile& projectile) {
  _scaleSequence = Grow(projectile).OnComplete(projectile.effects, [projectile] { RiseAndFall(projectile); });
}

// The rise takes 0.4 seconds, the fall runs from 0.4 to 1.7, and the shrinking from 1 to 1.15. The
// tumble lasts 3 seconds, the longest part, so PutAway comes only then, long after the purse has
// shrunk to nothing.
void CoinPurseItem::RiseAndFall(const Projectile& purse) {
  purse.PlayTrailSound();
  Transform& visual = purse.Visual();
  const Vec3 start = visual.Position();
  const Tween rise = Tween::Move(visual, start + Vec3(0, 15, 0), 0.4f).SetEase(Ease::OutSine);
  rise.OnComplete(purse.economy, [purse] { Pay(purse); });
  const Tween toss = Sequence::Create(purse.effects)
                         .Append(rise)
                         .Join(Tumble(purse, 3))
                         .Insert(0.4f, Tween::Move(visual, start - Vec3(0, 40, 0), 1.3f).SetEase(Ease::InSine))
                         .Insert(1, Tween::Scale(visual, 0, 0.15f).SetEase(Ease::Linear));
  toss.OnComplete(purse.effects, [purse] { PutAway(purse); });
  TrackFlight(purse, toss);
}

}  // namespace game
