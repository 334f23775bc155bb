// What the kinds share in battle.
#include <algorithm>
#include <stdexcept>

#include "engine/physics/Physics.h"
#include "game/battle/BaseEnemyController.h"
#include "game/core/ListExtensions.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemVisualEffects.h"

namespace game {
namespace {

using Enemies = std::vector<Ref<BaseEnemyController>>;

// Order is whatever the physics query gives, so callers that need the nearest must sort. A
// collider whose own object has no BaseEnemyController is skipped.
Enemies EnemiesWithin(Vec3 center, float radius) {
  Enemies enemies;
  const std::uint32_t layers = LayerMask(BaseEnemyController::EnemyLayerId);
  for (const Ref<Collider>& collider : Physics::OverlapSphere(center, radius, layers)) {
    if (const auto enemy = collider->GetObject().GetComponent<BaseEnemyController>()) enemies.push_back(enemy);
  }
  return enemies;
}

bool ExceedsCount(const Enemies& enemies, int count) {
  return count != BaseItem::AllEnemies && std::ssize(enemies) > count;
}

void SortNearestFirst(Enemies& enemies, Vec3 center) {
  // The sort is stable, so enemies at equal distances keep the order in which they were found.
  std::ranges::stable_sort(enemies, {}, [center](const Ref<BaseEnemyController>& enemy) {
    return glm::distance(enemy->GetTransform().Position(), center);
  });
}

}  // namespace

bool BaseItem::IsSpecialPowerTriggered() {
  const int chance = activeData->stats.specialPower.chance;
  // A chance of 0, or of 100 and more, is settled without drawing a random number.
  return chance != 0 && (chance >= 100 || _random.Next(0, 100) < chance);
}

std::vector<Ref<ItemVisualEffects>> BaseItem::GetVisualEffects(int count) const {
  if (activeData->visuals.effect == nullptr) {
    throw std::logic_error(fmt::format("{} has no projectile effect", NameOf(activeData->type)));
  }
  // A count of 0 or less still gives one effect.
  std::vector<Ref<ItemVisualEffects>> effects(std::max(count, 1));
  for (Ref<ItemVisualEffects>& effect : effects) effect = activeData->visuals.effect->Instantiate();
  return effects;
}

Enemies BaseItem::GetEnemiesOnRadius(BaseEnemyController& enemy, float radius, int count, bool random) {
  // AttackItem asks for jackPotCount - 1 others, so a count of 1 ends here without a physics
  // query.
  if (count == 0) return {};
  const Vec3 center = enemy.GetTransform().Position();
  Enemies enemies = EnemiesWithin(center, radius);
  // Measured while the centre enemy is still in the list, so that the resize below only ever
  // shortens it. With count 2 and three found, 3 > 2 holds, the erase leaves two and both stay;
  // with two found, the one other enemy is returned at once.
  const bool mustChoose = ExceedsCount(enemies, count);
  std::erase(enemies, Ref(enemy));
  if (!mustChoose) return enemies;

  if (random) {
    ListExtensions::Shuffle(enemies);
  } else {
    SortNearestFirst(enemies, center);
  }
  enemies.resize(count);
  return enemies;
}

Enemies BaseItem::GetEnemiesOnRadius(Vec3 position, float radius, int count) {
  Enemies enemies = EnemiesWithin(position, radius);
  // A bare position has no enemy to leave out. If all fit within the count, they are returned
  // unsorted.
  if (ExceedsCount(enemies, count)) {
    SortNearestFirst(enemies, position);
    enemies.resize(count);
  }
  return enemies;
}

}  // namespace game
