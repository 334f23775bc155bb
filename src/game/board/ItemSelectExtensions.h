// Chooses the items that the tray deals: rarer ones with every refill, and always enough weapons. It needs no scene.
// A catalogue that cannot give what is asked for ends a draw with std::runtime_error.
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "game/data/ItemScriptableData.h"

namespace game::ItemSelectExtensions {

template <class Key>
using Weights = std::vector<std::pair<Key, int>>;

// Throws std::logic_error when no key has any weight.
template <class Key>
Key GetRandomByWeight(const Weights<Key>& weights, Random& random) {
  int total = 0;
  for (const auto& [key, weight] : weights) total += weight;
  int draw = random.Next(0, total);
  for (const auto& [key, weight] : weights) {
    draw -= weight;
    if (draw < 0) return key;
  }
  throw std::logic_error("No items in the dictionary.");
}

// In percent. Godly is never dealt.
Weights<ItemRarityEnum> GetItemTypeChanceByRefreshCount(int refreshCount);

// A rarity by its weight, then any kind of that rarity.
const ItemScriptableData& ChoseRandomItemByPower(const std::vector<ItemScriptableData>& items, int refreshCount,
                                                 Random& random);

// Three kinds. At least two of them attack; once the player has paid for two re-rolls, at least one.
std::vector<const ItemScriptableData*> DrawRow(const std::vector<ItemScriptableData>& items, int refreshCount,
                                               int rollCount, Random& random);

}  // namespace game::ItemSelectExtensions
