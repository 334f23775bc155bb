// The coins of the level being played, and the three things that they buy.
#pragma once

#include "game/core/Prelude.h"
#include "game/data/GamePlaySaveData.h"
#include "game/data/RunLimits.h"

namespace game {

class GamePlayEconomyController : public Object {
 public:
  static constexpr int CurrencyBaseValue = 10;
  static constexpr int SlotUpgradeBaseCost = 75;
  static constexpr int RollBaseCost = 10;
  static constexpr int EnergyBaseCost = 15;

  // With where the coins came from; empty for a purchase and for the chest.
  Signal<Ref<Transform>> OnCurrencyChanged;
  // With the new counter.
  Signal<int> OnSlotUpgradeCounterChanged;

  // Takes over the saved run's numbers, if there is one. Raises nothing.
  void Initialize(const GamePlaySaveData* saveData);

  // The purchases. One that is at its cap, or too dear, changes nothing and gives false.
  bool UpgradeSlot();
  bool Roll();
  bool Energy();

  // The coins stop at RunLimits::Coins.
  void AddCurrency(int amount, Ref<Transform> sender);

  int GetCurrency() const { return _currency; }
  int GetCurrentSlotUpgradeCounter() const { return _slotUpgradeCounter; }
  int GetCurrentRollCounter() const { return _rollCounter; }
  int GetCurrentEnergyCounter() const { return _energyCounter; }
  // These go on rising past the caps.
  int GetCurrentSlotUpgradeCost() const;
  int GetCurrentRollCost() const;
  int GetCurrentEnergyCost() const;

  static int CalculateCost(int baseValue, float increaseRate, int counter);
  static int CalculateCost(int baseValue, int increaseAmount, int counter);

 private:
  bool Buy(int cost, int& counter);

  int _currency = CurrencyBaseValue;
  int _slotUpgradeCounter = 0;
  int _rollCounter = 0;
  int _energyCounter = 0;
};

}  // namespace game
