// The slot machine's mechanism: its columns, which of their slots are open, and the spin from decision to standstill.
#pragma once

#include <vector>

#include "game/board/ColumnController.h"
#include "game/board/SpinPlanner.h"

namespace game {

class ItemSpawnController;
struct GamePlaySaveData;

class SpinController : public Component {
 public:
  Template<RectTransform> itemPrefab;
  Ref<ItemSpawnController> itemSpawnController;
  std::vector<Ref<ColumnController>> columns;  // From the left; at least two.

  // Opens the slots that the run has earned and seats its items. `saveData` is null for a new run.
  void Initialize(const ItemsScriptable& itemsData, GamePlayEconomyController& economyController,
                  const GamePlaySaveData* saveData);
  // Applies one unlock level, 1 to 4, on top of those before it: 9, 12, 16, then 20 open slots.
  void ChangeFirstRowState(int upgradeCount);
  // A battle locks the items and hides the empty-slot markers.
  void ChangeGamePlayState(bool isPlaying);

  // Touches no slot.
  SpinOutcome CalculateSpin();
  // Completes `mainUcs` when the last reel has stopped. While a spin is running it does nothing, and never does.
  Task Spin(CompletionSource mainUcs, SpinOutcome result);

  bool IsRowActive(int index) const;
  const std::vector<Ref<ColumnController>>& GetColumns() const { return columns; }
  // Every slot, open or closed: by column, then by row.
  std::vector<Ref<SlotController>> AllSlots() const;
  // `level` counts from 1. Logs an error and gives null when the catalogue lacks the kind.
  const ItemLevelData* GetItemData(ItemTypeEnum type, int level) const;

 private:
  void RestoreItems(const GamePlaySaveData& saveData);
  int SlotUpgradeCount() const;

  const ItemsScriptable* _items = nullptr;
  Ref<GamePlayEconomyController> _economyController;
  SpinPlanner _planner{World::Current().NewRandom()};
  bool _spinComplete = true;
};

}  // namespace game
