/*
 * Keeps a running count of the items on the machine and the tray, and compares each frame's count
 * with the one before. In an ordinary frame the total must stay the same; a deal or a change of
 * phase follows rules of its own, which Check and CheckDeal share through the flags for a due deal
 * and a dealt tray. The two slower checks work on the item list that the last Count left, so they
 * belong after Check in the same frame.
 */
#include "playtest/monkey/ItemAudit.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace playtest {
namespace {

// Measured in level-1 items, like every ItemCount: a deal of one level-2 and two level-1 items
// adds up to 4 and is reported.
constexpr int ItemsInADeal = 3;

}  // namespace

ItemCount ItemCount::OnMachine(const GamePlaySaveData& run) {
  ItemCount count;
  for (const BoardItemsSave& column : run.items) {
    for (const BoardItemSave& item : column.items) count.Add(item);
  }
  return count;
}

ItemCount ItemCount::OnTray(const GamePlaySaveData& run) {
  ItemCount count;
  for (const BoardItemSave& item : run.itemsOnSpawner) count.Add(item);
  return count;
}

void ItemCount::Add(const BoardItemSave& item) {
  // An empty slot has no data and adds nothing. A level-3 item counts 1 << 2 = 4, as do the two
  // level-2 items merged into it. Levels start at 1; a lower one would make the shift negative.
  if (item.data != nullptr) ofKind[static_cast<std::size_t>(item.data->type)] += 1 << (item.level - 1);
}

ItemCount ItemCount::operator+(const ItemCount& other) const {
  ItemCount sum;
  std::ranges::transform(ofKind, other.ofKind, sum.ofKind.begin(), std::plus());
  return sum;
}

bool ItemCount::Contains(const ItemCount& other) const {
  // Holds when no kind falls short: 3 swords and 1 axe contain 2 swords and 1 axe, but not 2 axes.
  return std::ranges::equal(ofKind, other.ofKind, std::greater_equal());
}

std::string ItemCount::Text() const {
  std::string text;
  for (std::size_t kind = 0; kind < ofKind.size(); ++kind) {
    if (ofKind[kind] != 0) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", ofKind[kind], ItemTypeNames[kind]);
  }
  return "[" + text + "]";
}

ItemAudit::ItemAudit(const GameView& game, const std::optional<GamePlaySaveData>& savedRun)
    : _rolls(game.Economy().GetCurrentRollCounter()) {
  if (savedRun) _savedTray = ItemCount::OnTray(*savedRun);
  if (_savedTray == ItemCount{}) CheckDeal({}, false);  // An empty tray is restored too.
  // The result is dropped on purpose: what the scene starts with becomes known, and the first
  // Check does not take it for a deal.
  Count(game);
}

void ItemAudit::Check(const GameView& game) {
  // Copied first, because Count overwrites both totals.
  const ItemCount machineBefore = _onMachine;
  const ItemCount before = _onMachine + _onTray;
  const ItemCount dealt = Count(game);
  const ItemCount after = _onMachine + _onTray;
  const bool isNewPhase = std::exchange(_isPlaying, game.flow->IsPlaying()) != _isPlaying;
  const bool wasPaidFor = std::exchange(_rolls, game.Economy().GetCurrentRollCounter()) != _rolls;
  const bool mayHaveDropped = std::exchange(_wasPointerHeld, Pointer::Current().IsHeld());
  const bool isDeal = dealt != ItemCount{};
  if (isNewPhase) {
    // The board phase brings one free deal; the start of a battle cancels one that never came.
    _isDealDue = !_isPlaying;
    _isTrayDealt = false;
  }
  // A paid roll on the board is checked even if nothing new arrived, so a roll without items is
  // reported too.
  if (isDeal || (wasPaidFor && !_isPlaying)) CheckDeal(dealt, wasPaidFor);

  bool isRight = after == before;
  // The old tray may vanish here, so the total is no guide. With 2 swords on the machine and a
  // sword and 2 axes on the tray, a drop just before the deal may leave 3 swords on the machine,
  // which the earlier total still covers.
  if (isDeal || isNewPhase) {
    // After a drop in the same frame, there is no telling what was left on the tray.
    isRight = _onTray == dealt && (mayHaveDropped ? before.Contains(_onMachine) : _onMachine == machineBefore);
  }
  if (!isRight) Log::Error("An item was lost or doubled: {} became {}", before.Text(), after.Text());
}

void ItemAudit::CheckDeal(const ItemCount& dealt, bool wasPaidFor) {
  _isTrayDealt = true;
  // A paid deal does not use up the free one, since the exchange is then not evaluated.
  if (!wasPaidFor && !std::exchange(_isDealDue, false)) Log::Error("{} came from nowhere", dealt.Text());
  // Taken out whatever the branch, so a saved tray is expected at the first deal or not at all.
  const std::optional<ItemCount> saved = std::exchange(_savedTray, std::nullopt);
  if (saved && !wasPaidFor) {
    if (dealt != *saved) Log::Error("The saved tray {} came back as {}", saved->Text(), dealt.Text());
  } else if (std::reduce(dealt.ofKind.begin(), dealt.ofKind.end()) != ItemsInADeal) {
    Log::Error("A deal brought {}", dealt.Text());
  }
}

ItemCount ItemAudit::Count(const GameView& game) {
  const std::vector<Ref<BaseItem>> known = std::exchange(_items, {});
  ItemCount fresh;
  const auto note = [&](const Ref<BaseItem>& item, const Ref<SlotController>& slot, ItemCount& count) {
    if (!item) return;
    const BoardItemSave entry{&item->GetConfigData(), item->activeData->level};
    // Tray items are passed with an empty slot, so one that still names a slot is caught as well.
    if (item->GetCurrentSlot() != slot) Log::Error("A {} is in two places", NameOf(entry.data->type));
    // Items are told apart by reference, not by kind and level, so one that merely moved is not
    // fresh.
    if (std::ranges::find(known, item) == known.end()) fresh.Add(entry);
    count.Add(entry);
    _items.push_back(item);
  };
  _onMachine = _onTray = {};
  for (const Ref<SlotController>& slot : game.reels->AllSlots()) note(slot->GetItem(), slot, _onMachine);
  for (const Ref<BaseItem>& item : game.tray->GetItems()) note(item, {}, _onTray);
  return fresh;
}

void ItemAudit::CheckForStrays() const {
  const std::size_t existing = World::Current().FindAll<BaseItem>().size();
  if (existing != _items.size()) Log::Error("{} items exist, and the board holds {}", existing, _items.size());
}

void ItemAudit::CheckAtRest() const {
  for (const Ref<BaseItem>& item : _items) {
    const Transform& transform = item->GetTransform();
    const Ref<SlotController> slot = item->GetCurrentSlot();
    const bool hasHolder = slot ? transform.Parent().Get() == &slot->GetTransform()
                                : static_cast<bool>(transform.Parent()->GetObject().GetComponent<ItemSpawnPoint>());
    const std::string_view kind = NameOf(item->activeData->type);
    if (!hasHolder || glm::length(Vec2(transform.LocalPosition())) > 1) Log::Error("A {} is adrift", kind);
    const float scale = transform.LocalScale().x;
    // A tray item rests larger than one in a slot. A scale of 1.2 is wrong in both places.
    if (slot ? std::abs(scale - 1) > 0.01f : scale < 1.5f) Log::Error("A {} rests at scale {}", kind, scale);
    if (!item->isItemHoldable || item->IsUnDraggableForTutorial() ||
        !item->GetObject().GetComponent<Collider>()->IsLive()) {
      Log::Error("A {} cannot be picked up", kind);
    }
  }
}

}  // namespace playtest
