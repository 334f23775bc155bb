/*
 * Rolls one reel in two halves and swaps its contents between them. Spin measures the current
 * heights of slots and placeholders, copies the slots' pictures to the placeholders and queues a
 * wind-up of 0.9 s, a callback and a settle of 0.75 s. The callback seats the result while the
 * placeholders fill the window, and the completion step puts them back, blank, before the caller
 * is told. Initialize has to come first, as GetItemData goes through the controller it stores.
 */
#include "game/board/ColumnController.h"

#include "game/board/SpinController.h"

namespace game {
namespace {

constexpr float WindUpSeconds = 0.9f;
constexpr float SettleSeconds = 0.75f;

using Cells = std::vector<Ref<RectTransform>>;

std::vector<float> HeightsOf(const Cells& cells) {
  std::vector<float> heights;
  for (const Ref<RectTransform>& cell : cells) heights.push_back(cell->AnchoredPosition().y);
  return heights;
}

void PutAt(const Cells& cells, const std::vector<float>& heights) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetAnchoredPosition({cells[i]->AnchoredPosition().x, heights[i]});
  }
}

// To one reel step beyond those heights.
void JoinRoll(Sequence sequence, const Cells& cells, const std::vector<float>& heights, float step, float seconds,
              Ease ease) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    sequence.Join(Tween::AnchorPosY(cells[i], heights[i] + step, seconds).SetEase(ease));
  }
}

}  // namespace

void ColumnController::Initialize(SpinController& spin) {
  _spinController = spin;
  for (const Ref<SlotController>& slot : actualSlots) slot->Initialize();
}

void ColumnController::Spin(CompletionSource stopped, float delay, const Reel& result) {
  // The old roll is ended before the heights are read, because these readings become the start and
  // end points of the new one.
  _sequence.Kill(true);
  _sequence = Sequence::Create(this);
  const std::vector<float> inWindow = HeightsOf(actualSlotsRect);
  const std::vector<float> waiting = HeightsOf(placeHolderSotsRect);
  // Measured on the first row alone, so both sets of cells need the same spacing and at least one
  // cell. With tops at 300 and 900 the step is -600: the placeholders go from 900 to 300 as the
  // slots go from 300 to -300.
  const float step = inWindow.front() - waiting.front();
  CopyItemsToPlaceholders();

  // The slots roll out of the window, and copies of their items roll in behind them.
  JoinRoll(_sequence, actualSlotsRect, inWindow, step, WindUpSeconds, Ease::InBack);
  JoinRoll(_sequence, placeHolderSotsRect, waiting, step, WindUpSeconds, Ease::InBack);
  // Out of sight, the slots go round the back of the reel and take the new order.
  _sequence.AppendCallback([this, waiting, result] {
    PutAt(actualSlotsRect, waiting);
    Seat(result);
  });
  JoinRoll(_sequence, actualSlotsRect, waiting, step, SettleSeconds, Ease::OutQuint);
  JoinRoll(_sequence, placeHolderSotsRect, inWindow, step, SettleSeconds, Ease::OutQuint);

  _sequence.SetDelay(delay).OnComplete(this, [this, waiting, stopped] {
    PutAt(placeHolderSotsRect, waiting);
    BlankPlaceholders();
    stopped.Complete();
  });
}

void ColumnController::CopyItemsToPlaceholders() {
  for (std::size_t row = 0; row < actualSlots.size(); ++row) {
    const Ref<BaseItem> item = actualSlots[row]->GetItem();
    Image& image = *placeHolderSlotImages[row];
    // An empty slot hides its copy; BlankPlaceholders turns the image on again after the roll.
    image.SetEnabled(static_cast<bool>(item));
    image.sprite = item ? item->activeData->visuals.icon : nullptr;
    image.material = item ? item->GetMaterialByRarity() : nullptr;
  }
}

void ColumnController::BlankPlaceholders() {
  for (const Ref<Image>& image : placeHolderSlotImages) {
    image->SetEnabled(true);
    image->sprite = nullptr;
    image->material = nullptr;
  }
}

void ColumnController::Seat(const Reel& result) {
  for (std::size_t row = 0; row < actualSlots.size(); ++row) {
    actualSlots[row]->SetItem(nullptr, false);
    actualSlots[row]->SetItem(result.at(row).item, false);
  }
}

const ItemLevelData* ColumnController::GetItemData(ItemTypeEnum type, int level) const {
  return _spinController->GetItemData(type, level);
}

}  // namespace game
