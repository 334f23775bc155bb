/*
 * Keeps the coin balance and one counter for each kind of purchase. Prices are worked out from the
 * counters each time, so a saved run needs only the counters. After Initialize, the balance
 * changes only in AddCurrency, which purchases reach through Buy.
 */
#include "game/economy/GamePlayEconomyController.h"

#include <cmath>

namespace game {

void GamePlayEconomyController::Initialize(const GamePlaySaveData* saveData) {
  if (saveData == nullptr) return;
  _currency = saveData->currency;
  _slotUpgradeCounter = saveData->slotUpgradeCount;
  _rollCounter = saveData->rollCount;
  _energyCounter = saveData->energyUpgradeCount;
}

bool GamePlayEconomyController::UpgradeSlot() {
  if (_slotUpgradeCounter >= RunLimits::SlotUpgrades) return false;
  if (!Buy(GetCurrentSlotUpgradeCost(), _slotUpgradeCounter)) return false;
  OnSlotUpgradeCounterChanged(_slotUpgradeCounter);
  return true;
}

bool GamePlayEconomyController::Roll() { return Buy(GetCurrentRollCost(), _rollCounter); }

bool GamePlayEconomyController::Energy() {
  return _energyCounter < RunLimits::EnergyUpgrades && Buy(GetCurrentEnergyCost(), _energyCounter);
}

bool GamePlayEconomyController::Buy(int cost, int& counter) {
  if (_currency < cost) return false;
  // Must rise before AddCurrency raises its signal: listeners then read the new count and the next
  // price, and a run saved by one of them holds both sides of the purchase.
  ++counter;
  AddCurrency(-cost, {});
  return true;
}

void GamePlayEconomyController::AddCurrency(int amount, Ref<Transform> sender) {
  // Compares with the room left, so that a huge amount cannot overflow the sum. With 99,999,990
  // coins the room is 10, and adding 50 gives the cap.
  _currency = amount < RunLimits::Coins - _currency ? _currency + amount : RunLimits::Coins;
  OnCurrencyChanged(sender);
}

int GamePlayEconomyController::GetCurrentSlotUpgradeCost() const {
  return CalculateCost(SlotUpgradeBaseCost, 2.0f, _slotUpgradeCounter);
}

int GamePlayEconomyController::GetCurrentRollCost() const { return CalculateCost(RollBaseCost, 5, _rollCounter); }

int GamePlayEconomyController::GetCurrentEnergyCost() const {
  return CalculateCost(EnergyBaseCost, 1.1f, _energyCounter);
}

int GamePlayEconomyController::CalculateCost(int baseValue, float increaseRate, int counter) {
  // The fraction is cut off: energy costs 15, then 16 (from 16.5), then 18 (from 18.15).
  return static_cast<int>(std::pow(increaseRate, static_cast<float>(counter)) * static_cast<float>(baseValue));
}

int GamePlayEconomyController::CalculateCost(int baseValue, int increaseAmount, int counter) {
  return baseValue + increaseAmount * counter;
}

}  // namespace game
