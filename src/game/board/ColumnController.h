// One reel: four slots, and four placeholder cells that stand in for them while they are rewritten out of sight.
#pragma once

#include <vector>

#include "game/board/SpinOutcome.h"
#include "game/items/SlotController.h"

namespace game {

class SpinController;

class ColumnController : public Component {
 public:
  // All by row. The placeholders repeat the slots' layout one reel step away, behind the window's mask.
  std::vector<Ref<SlotController>> actualSlots;
  std::vector<Ref<RectTransform>> actualSlotsRect;
  std::vector<Ref<RectTransform>> placeHolderSotsRect;
  std::vector<Ref<Image>> placeHolderSlotImages;

  void Initialize(SpinController& spin);
  // After `delay` seconds, rolls for 1.65 s and seats `result` on the way. Completes `stopped` at the end.
  void Spin(CompletionSource stopped, float delay, const Reel& result);

  const std::vector<Ref<SlotController>>& GetSlots() const { return actualSlots; }
  const ItemLevelData* GetItemData(ItemTypeEnum type, int level) const;

 private:
  void CopyItemsToPlaceholders();
  void BlankPlaceholders();
  void Seat(const Reel& result);

  Ref<SpinController> _spinController;
  Sequence _sequence;
};

}  // namespace game
