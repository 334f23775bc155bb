// Turns a spin's result into item actions. The attacks are planned as a whole, so that few are wasted on the dead.
#include <stdexcept>

#include "game/battle/StageController.h"
#include "game/flow/GamePlayController.h"
#include "game/items/BaseItem.h"

namespace game {
namespace {

constexpr float SecondsBetweenAttacks = 0.05f;

// Lets the stage pick by the item's rule, with the damage planned so far in view. Self and Economy
// have no finder and throw, so the caller must sort those items out first.
Ref<BaseEnemyController> FindTarget(const StageUtility& stage, TargetTypeEnum rule, const EnemyHealthLedger& ledger) {
  switch (rule) {
    case TargetTypeEnum::Random: return stage.FindRandomEnemy(ledger);
    case TargetTypeEnum::Closest: return stage.FindNearestEnemy(ledger);
    case TargetTypeEnum::Ranged: return stage.FindRangedEnemy(ledger);
    case TargetTypeEnum::TotalHealthHighest: return stage.FindTotalHealthHighestEnemy(ledger);
    case TargetTypeEnum::TotalHealthLowest: return stage.FindTotalHealthLowestEnemy(ledger);
    case TargetTypeEnum::CurrentHealthHighest: return stage.FindCurrentHealthHighestEnemy(ledger);
    case TargetTypeEnum::CurrentHealthLowest: return stage.FindCurrentHealthLowestEnemy(ledger);
    default: throw std::out_of_range("No finder for this target type");
  }
}

}  // namespace

void GamePlayController::OnSpinResult(const PaidItems& items, float spinPower) {
  PaidItems attackItems;
  for (const PaidItem& paid : items) {
    switch (paid.item->activeData->targetType) {
      // Items for the wall and the coins act at once, with no delay and a last argument of 1 in
      // place of their jackpotCount.
      case TargetTypeEnum::Self: paid.item->Use(*playerController, 0, spinPower, 1); break;
      case TargetTypeEnum::Economy: paid.item->Use(_economyController, 0, spinPower, 1); break;
      default: attackItems.push_back(paid);
    }
  }
  UseAttackItems(attackItems, spinPower);
}

void GamePlayController::UseAttackItems(const PaidItems& attackItems, float spinPower) {
  struct Attack {
    PaidItem paid;
    Ref<BaseEnemyController> target;
  };
  std::vector<Attack> plan;
  EnemyHealthLedger ledger;
  for (const PaidItem& paid : attackItems) {
    const ItemLevelData& data = *paid.item->activeData;
    const Ref<BaseEnemyController> target = FindTarget(*stageController, data.targetType, ledger);
    // With no enemy to pick, the attack is dropped and charges nothing.
    if (!target) continue;
    plan.push_back({paid, target});
    // Charged at once, so that the next item's choice already counts this damage. Power 15 at spin
    // power 1.5 is charged as 22, the fraction being cut.
    ledger.Charge(*target, static_cast<int>(static_cast<float>(data.stats.power) * spinPower));
  }

  // Counts across both loops, so attacks start one after another, grouped by enemy. If the plan's
  // targets are A, B, A and the ledger lists A first, A's attacks start at 0 and 0.05 s and B's at
  // 0.1 s. The ledger must list an enemy once, or its attacks would be used twice.
  float started = 0;
  for (const EnemyHealthLedger::Entry& chosen : ledger.Entries()) {
    for (const auto& [paid, target] : plan) {
      if (target != chosen.enemy) continue;
      paid.item->Use(*playerController, *target, started++ * SecondsBetweenAttacks, spinPower, paid.jackpotCount);
    }
  }
}

}  // namespace game
