// The bow. It stays at the board and always looses a volley; the special value is the number of arrows.
#include "game/items/kinds/Flight.h"
#include "game/items/kinds/ItemKinds.h"

namespace game {
namespace {

constexpr float VolleyRadius = 100;
constexpr Arc ArrowArc{.height = 9, .facesPath = true};

// The arrow owns its flight: the bow may be gone before the last one lands.
void Loose(const Projectile& bow, Ref<BaseEnemyController> target, float delay) {
  const Ref<Transform> arrow = bow.effects->childTemplate.Instantiate(bow.Child());
  bow.Attach(*arrow, *target);
  ArrowArc.Path(*arrow).SetEase(Ease::InSine).SetDelay(delay).OnComplete(arrow, [bow, arrow, target] {
    const Vec3 hitPoint = arrow->Position();
    arrow->GetObject().SetActive(false);
    bow.Strike(*target);
    bow.PlayHitSound();
    Tween::DelayedCall(arrow, 1, [arrow] { arrow->GetObject().Destroy(); });
    if (!bow.effects) return;
    bow.effects->HitEffect(hitPoint, false);
    bow.Discard();
  });
}

Tween SpecialPowerUse(const Projectile& bow) {
  const int arrows = static_cast<int>(bow.SpecialValue());
  auto targets = BaseItem::GetEnemiesOnRadius(*bow.enemy, VolleyRadius, arrows - 1, true);
  targets.insert(targets.begin(), bow.enemy);

  for (int i = 0; i < arrows; ++i) {
    const std::size_t target = glm::min(static_cast<std::size_t>(i), targets.size() - 1);
    Loose(bow, targets[target], 0.1f * static_cast<float>(i));
  }
  if (arrows < 1) bow.Discard();
  bow.Child().GetObject().SetActive(false);
  return Tween::Scale(bow.Visual(), 0, 0.2f);
}

constexpr AttackKind Kind{
    .style = {.targetRotation = {341, 46, 341}, .hitSound = "Items/Bow/Sound/Hit"},
    .spreads = false,
    .pauses = true,
    .aimRotation = Vec3(330, 0, 0),
    .launch = SpecialPowerUse,
};

}  // namespace

BowItem::BowItem() : AttackItem(Kind) {}

}  // namespace game
