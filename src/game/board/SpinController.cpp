/*
 * Sets up the reels for a run and carries a spin from the board to its standstill. Initialize
 * comes first, since the unlock count is read through the economy controller and item data through
 * the catalogue it stores. A spin then takes two calls: CalculateSpin copies the open slots' cells
 * and has the planner arrange them, and Spin hands each column its reel of that outcome and waits
 * for all of them to stop.
 */
#include "game/board/SpinController.h"

#include "game/board/ItemSpawnController.h"
#include "game/economy/GamePlayEconomyController.h"
#include "game/items/ItemTypeExtensions.h"

namespace game {
namespace {

constexpr float ReelStaggerSeconds = 0.1f;

// The unlock level that opens a slot.
int OpeningLevel(int columnsToItsRight, int row) {
  // The last column is tested first, so that its top slot belongs to level 4 and not to 3. With
  // five columns of four rows, level 1 has the lower three rows of three columns, 9 slots; level 2
  // adds 3, level 3 adds the top row's 4, and level 4 the last column's 4.
  if (columnsToItsRight == 0) return 4;
  if (row == 0) return 3;
  return columnsToItsRight == 1 ? 2 : 1;
}

}  // namespace

void SpinController::Initialize(const ItemsScriptable& itemsData, GamePlayEconomyController& economyController,
                                const GamePlaySaveData* saveData) {
  _economyController = economyController;
  _items = &itemsData;
  for (const Ref<ColumnController>& column : columns) column->Initialize(*this);

  const int upgrades = saveData != nullptr ? saveData->slotUpgradeCount : 0;
  // Levels build on each other, so they are replayed from 1, which closes the slots of the later
  // ones. Two upgrades run levels 1, 2 and 3.
  for (int level = 1; level <= upgrades + 1; ++level) ChangeFirstRowState(level);
  if (saveData != nullptr) RestoreItems(*saveData);
}

void SpinController::RestoreItems(const GamePlaySaveData& saveData) {
  for (std::size_t column = 0; column < saveData.items.size(); ++column) {
    const std::vector<BoardItemSave>& saved = saveData.items[column].items;
    for (std::size_t row = 0; row < saved.size(); ++row) {
      // An empty slot has an entry too, which keeps the row index in step with the column's slots.
      if (saved[row].data == nullptr) continue;
      SlotController& slot = *columns.at(column)->GetSlots().at(row);
      // A saved level counts from 1 and CreateItem's from 0: a saved 3 is passed as 2.
      BaseItem& item =
          ItemTypeExtensions::CreateItem(itemPrefab, slot.GetTransform(), *saved[row].data, saved[row].level - 1);
      slot.SetItem(item, false);
      itemSpawnController->SetLoadSaveItem(item);
    }
  }
}

void SpinController::ChangeFirstRowState(int upgradeCount) {
  const int lastColumn = static_cast<int>(columns.size()) - 1;
  for (int column = 0; column <= lastColumn; ++column) {
    const std::vector<Ref<SlotController>>& slots = columns[column]->GetSlots();
    for (int row = 0; row < std::ssize(slots); ++row) {
      const int level = OpeningLevel(lastColumn - column, row);
      // Slots of the first level are neither opened nor closed here; they keep the state they
      // have.
      if (level == 1) continue;
      if (upgradeCount == 1) slots[row]->Disable();
      if (upgradeCount == level) slots[row]->Enable();
    }
  }
}

void SpinController::ChangeGamePlayState(bool isPlaying) {
  for (const Ref<SlotController>& slot : AllSlots()) {
    slot->ChangePlayMode(isPlaying);
    if (const Ref<BaseItem> item = slot->GetItem()) item->LockItem(isPlaying);
  }
}

SpinOutcome SpinController::CalculateSpin() {
  SpinOutcome openSlots;
  for (const Ref<ColumnController>& column : columns) {
    Reel& reel = openSlots.emplace_back();
    for (const Ref<SlotController>& slot : column->GetSlots()) {
      // An open slot without an item still adds an empty cell, while a closed slot adds none. A
      // column that is wholly closed leaves an empty reel, so reel and column indices agree.
      if (slot->isEnabled) reel.push_back(ReelCell::Of(slot->GetItem()));
    }
  }
  // Planning draws random numbers and may reset the planner's jackpot counter, so a second call
  // can give another outcome.
  return _planner.Plan(openSlots, SlotUpgradeCount());
}

Task SpinController::Spin(CompletionSource mainUcs, SpinOutcome result) {
  if (!_spinComplete) co_return;
  _spinComplete = false;
  // Counted after the check above, so that a refused call does not raise the odds of a jackpot.
  _planner.CountSpin();

  const std::vector<CompletionSource> stops(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    columns[i]->Spin(stops[i], static_cast<float>(i) * ReelStaggerSeconds, result.at(i));
  }
  // The order of waiting does not matter: the loop ends once the slowest column has stopped.
  for (const CompletionSource& stop : stops) co_await stop;
  // Set before `mainUcs` completes, so that whoever waits on it can start the next spin at once.
  _spinComplete = true;
  mainUcs.Complete();
}

// Without the qualifier the name would find this member, which hides the free function of two
// parameters.
bool SpinController::IsRowActive(int index) const { return game::IsRowActive(index, SlotUpgradeCount()); }

int SpinController::SlotUpgradeCount() const { return _economyController->GetCurrentSlotUpgradeCounter(); }

std::vector<Ref<SlotController>> SpinController::AllSlots() const {
  std::vector<Ref<SlotController>> slots;
  for (const Ref<ColumnController>& column : columns) {
    slots.insert(slots.end(), column->GetSlots().begin(), column->GetSlots().end());
  }
  return slots;
}

const ItemLevelData* SpinController::GetItemData(ItemTypeEnum type, int level) const {
  // Level 1 is at index 0. A level outside the list throws from `at`; null is for an unknown kind
  // alone.
  if (const ItemScriptableData* definition = _items->Find(type)) return &definition->itemData.at(level - 1);
  Log::Error("No item data found for type: {}", NameOf(type));
  return nullptr;
}

}  // namespace game
