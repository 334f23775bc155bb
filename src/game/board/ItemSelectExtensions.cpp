/*
 * Draws by rejection: a rarity is picked by weight, then an item of that rarity, and a draw that
 * cannot be used is thrown away and repeated. DrawRow does the same with whole rows until enough
 * of the items attack. The results point into the caller's list, so that list must outlive them
 * unchanged.
 */
#include "game/board/ItemSelectExtensions.h"

#include <algorithm>
#include <array>

namespace game::ItemSelectExtensions {
namespace {

constexpr int RowLength = 3;
// Far more than a sound catalogue ever needs: it only keeps a bad one from hanging the game.
constexpr int MaxDraws = 10'000;

// By refill, from Common to Mythic. The last row holds from then on.
constexpr auto RarityWeights = std::to_array<std::array<int, 5>>({
    {100, 0, 0, 0, 0},
    {80, 15, 5, 0, 0},
    {70, 20, 10, 0, 0},
    {60, 25, 10, 5, 0},
    {50, 30, 15, 5, 0},
    {40, 30, 20, 8, 2},
    {35, 25, 25, 10, 5},
    {30, 20, 25, 15, 10},
    {25, 20, 25, 20, 10},
    {20, 20, 20, 25, 15},
    {15, 20, 20, 25, 20},
});

}  // namespace

Weights<ItemRarityEnum> GetItemTypeChanceByRefreshCount(int refreshCount) {
  // Refills 0 to 10 have rows of their own; 11 and up, and a negative count, get the last one.
  const bool isListed = refreshCount >= 0 && refreshCount < std::ssize(RarityWeights);
  const auto& row = isListed ? RarityWeights[refreshCount] : RarityWeights.back();
  Weights<ItemRarityEnum> weights;
  // The column number is cast to the rarity, so the columns must follow the enum's order.
  for (std::size_t i = 0; i < row.size(); ++i) weights.emplace_back(static_cast<ItemRarityEnum>(i), row[i]);
  return weights;
}

const ItemScriptableData& ChoseRandomItemByPower(const std::vector<ItemScriptableData>& items, int refreshCount,
                                                 Random& random) {
  const Weights<ItemRarityEnum> weights = GetItemTypeChanceByRefreshCount(refreshCount);
  for (int draw = 0; draw < MaxDraws; ++draw) {
    const ItemRarityEnum rarity = GetRandomByWeight(weights, random);
    std::vector<const ItemScriptableData*> candidates;
    for (const ItemScriptableData& item : items) {
      if (item.rarity == rarity) candidates.push_back(&item);
    }
    // A rarity without items leads to another draw, which shares its weight among the rest: at
    // refill 1, with nothing of the second rarity, the first comes up 80 times in 85.
    if (!candidates.empty()) return *candidates[random.Next(0, static_cast<int>(candidates.size()))];
  }
  throw std::runtime_error(fmt::format("The catalogue has no item to deal at refill {}", refreshCount));
}

std::vector<const ItemScriptableData*> DrawRow(const std::vector<ItemScriptableData>& items, int refreshCount,
                                               int rollCount, Random& random) {
  const int attacksNeeded = rollCount < 2 ? 2 : 1;
  const auto attacks = [](const ItemScriptableData* item) { return IsAttack(item->targetType); };
  std::vector<const ItemScriptableData*> row(RowLength);
  for (int draw = 0; draw < MaxDraws; ++draw) {
    // The whole row is redrawn when it falls short, so no position is set aside for a weapon.
    for (const ItemScriptableData*& item : row) item = &ChoseRandomItemByPower(items, refreshCount, random);
    if (std::ranges::count_if(row, attacks) >= attacksNeeded) return row;
  }
  throw std::runtime_error(fmt::format("The catalogue has no attack item to deal at refill {}", refreshCount));
}

}  // namespace game::ItemSelectExtensions
