/*
 * Deals items into a row of spawn points and follows them through the signals they raise.
 * SpawnItem clears the tray, takes a row from NextRow (the saved one first, then a tutorial row or
 * a random one) and builds a point for each entry. `_spawnPoints` is the row from left to right,
 * while `_items` is what belongs to the tray. Lifting an item removes its point but leaves it in
 * `_items`; a drop on a slot or a merge takes it out, and a release makes a new point. Initialize
 * must run before the first refill.
 */
#include "game/board/ItemSpawnController.h"

#include <algorithm>
#include <utility>

#include "game/board/ItemSelectExtensions.h"
#include "game/economy/GamePlayEconomyController.h"
#include "game/items/ItemTypeExtensions.h"
#include "game/services/ITutorialService.h"

namespace game {
namespace {

constexpr float RestingScale = 1.55f;
constexpr float HeldScale = 1.3f;
constexpr float MaxSpacing = 400;
constexpr int ZigZagFrom = 5;  // Points in the row.
constexpr float ZigZagHeight = 50;

// What the tutorial deals at that step; nothing where it leaves the row to chance.
std::vector<ItemTypeEnum> TutorialRow(int step) {
  using enum ItemTypeEnum;
  if (step == 0) return {Shuriken, Dagger, Dynamite};
  if (step == 3 || step == 9) return {Shuriken, SnowBall, Sword};
  return {};
}

// Of the first point to the right of `newX`.
std::ptrdiff_t FindInsertIndex(const std::vector<Ref<ItemSpawnPoint>>& points, float newX) {
  // Strictly greater, so a point at the same x stays to the left of the new one.
  const auto isToTheRight = [newX](const auto& point) { return point->GetTransform().LocalPosition().x > newX; };
  return std::ranges::find_if(points, isToTheRight) - points.begin();
}

// The tray listens to nothing but items.
BaseItem& AsItem(BaseDraggableObject& sender) { return static_cast<BaseItem&>(sender); }

}  // namespace

void ItemSpawnController::Initialize(GamePlayEconomyController& economyController, const GamePlaySaveData* saveData) {
  _savedRow = saveData != nullptr ? std::optional(saveData->itemsOnSpawner) : std::nullopt;
  _tutorialService = Resolve<ITutorialService>();
  _soundService = Resolve<ISoundService>();
  _economyController = economyController;
  _itemsData = &Load<ItemsScriptable>(ItemsScriptable::Path);
  _items.clear();
}

void ItemSpawnController::SpawnItem() {
  ClearItemsOnSpawner();
  const std::vector<BoardItemSave> row = NextRow();
  // An empty saved row leaves the tray empty: it neither counts as a refill nor raises
  // changeOnBoard.
  if (row.empty()) return;
  for (const BoardItemSave& entry : row) AddToRow(entry);
  // Goes up after the row is drawn, so the first refill uses count 0. Saved and tutorial rows
  // count too: a random row that follows a single one of them is drawn at refill 1.
  ++_refreshCount;
  changeOnBoard();
}

std::vector<BoardItemSave> ItemSpawnController::NextRow() {
  // Emptied as it is read, so the saved row is dealt once and later refills go on below.
  if (_savedRow) return *std::exchange(_savedRow, std::nullopt);

  std::vector<BoardItemSave> row;
  for (const ItemTypeEnum kind : TutorialRow(_tutorialService->GetTutorialStep())) {
    const ItemScriptableData* definition = _itemsData->Find(kind);
    if (definition == nullptr) throw std::runtime_error(fmt::format("The catalogue has no {}", NameOf(kind)));
    row.push_back({definition, 1});
  }
  if (!row.empty()) return row;

  const int rollCount = _economyController->GetCurrentRollCounter();
  for (const ItemScriptableData* definition :
       ItemSelectExtensions::DrawRow(_itemsData->items, _refreshCount, rollCount, World::Current().SharedRandom())) {
    row.push_back({definition, 1});
  }
  return row;
}

void ItemSpawnController::AddToRow(const BoardItemSave& entry) {
  ItemSpawnPoint& point = CreateNewSpawnPoint(Vec3(0));
  // Saved levels start at 1, and CreateItem takes them from 0.
  BaseItem& item = ItemTypeExtensions::CreateItem(baseItemPrefab, point.GetTransform(), *entry.data, entry.level - 1);
  point.SetOccupied(item);
  Attach(item);
  item.GetTransform().SetLocalScale(0);
  Tween::Scale(item.GetTransform(), RestingScale, 0.65f).SetEase(Ease::OutQuint);
  _items.emplace_back(item);
}

void ItemSpawnController::ClearItemsOnSpawner() {
  for (const Ref<BaseItem>& item : std::exchange(_items, {})) {
    if (!item) continue;
    // Detached before it is destroyed, so that its end does not come back through OnItemDestroyed
    // and raise changeOnBoard.
    Detach(*item);
    Tween::KillAll(item->GetTransform());
    item->GetObject().Destroy();
  }
  for (const Ref<ItemSpawnPoint>& point : std::exchange(_spawnPoints, {})) point->GetObject().Destroy();
}

std::vector<Ref<BaseItem>> ItemSpawnController::GetItemsInRow() const {
  std::vector<Ref<BaseItem>> row;
  for (const Ref<ItemSpawnPoint>& point : _spawnPoints) {
    const Ref<BaseItem> item = point->GetOccupiedItem();
    if (item && std::ranges::find(_items, item) != _items.end()) row.push_back(item);
  }
  // Whatever is listed but has no point, such as a held item, is added here, so a save taken
  // during a drag does not lose it.
  for (const Ref<BaseItem>& item : _items) {
    if (item && std::ranges::find(row, item) == row.end()) row.push_back(item);
  }
  return row;
}

// The item is not added to `_items`; that happens in OnItemReleased, if the player drags it back
// to the tray.
void ItemSpawnController::SetLoadSaveItem(BaseItem& item) {
  item.dragParent = GetTransform();
  Attach(item);
}

void ItemSpawnController::Attach(BaseItem& item) {
  item.OnItemPlaced.Subscribe(this, &ItemSpawnController::OnItemPlaced);
  item.OnItemReleased.Subscribe(this, &ItemSpawnController::OnItemReleased);
  item.OnDestroyed.Subscribe(this, &ItemSpawnController::OnItemDestroyed);
  item.OnItemMergedOnSpawner.Subscribe(this, &ItemSpawnController::OnItemMergedOnSpawner);
  item.OnItemHold.Subscribe(this, &ItemSpawnController::OnItemHold);
}

// Has to mirror Attach signal for signal: one left out here would still reach the tray after the
// item has gone from it.
void ItemSpawnController::Detach(BaseItem& item) {
  item.OnItemPlaced.Unsubscribe(this, &ItemSpawnController::OnItemPlaced);
  item.OnItemReleased.Unsubscribe(this, &ItemSpawnController::OnItemReleased);
  item.OnDestroyed.Unsubscribe(this, &ItemSpawnController::OnItemDestroyed);
  item.OnItemMergedOnSpawner.Unsubscribe(this, &ItemSpawnController::OnItemMergedOnSpawner);
  item.OnItemHold.Unsubscribe(this, &ItemSpawnController::OnItemHold);
}

void ItemSpawnController::OnItemHold(BaseDraggableObject& sender) {
  _itemAnimationSequence.Kill(true);
  ToggleSecondFrame(true);
  RemoveSpawnPoint(AsItem(sender));
  // An item that has only just been dealt is still growing, and would end up at its tray size in a slot.
  Tween::KillAll(sender.GetTransform(), true);
  _itemAnimationSequence =
      Sequence::Create(this).Append(Tween::Scale(sender.GetTransform(), HeldScale, 0.25f).SetEase(Ease::OutQuint));
}

void ItemSpawnController::OnItemReleased(BaseDraggableObject& sender) {
  const Ref<BaseItem> item = AsItem(sender);
  Transform& transform = item->GetTransform();
  ToggleSecondFrame(false);
  // The item cannot be picked up during the glide home; the completion below allows it again after
  // 0.45 s.
  item->isItemHoldable = false;
  // The place in the row follows from where the item was let go, so this is read before SetParent
  // changes what the local position is relative to.
  ItemSpawnPoint& point = CreateNewSpawnPoint(transform.LocalPosition());
  point.SetOccupied(*item);
  _soundService->PlaySound(SoundTypeEnum::ItemRelease);
  // An item lifted from the tray is still listed, one from a slot is not.
  if (std::ranges::find(_items, item) == _items.end()) _items.push_back(item);

  _itemAnimationSequence.Kill(true);
  transform.SetParent(point.GetTransform());
  _itemAnimationSequence = Sequence::Create(this)
                               .Join(Tween::LocalMove(transform, Vec3(0), 0.45f).SetEase(Ease::OutQuint))
                               .Join(Tween::Scale(transform, RestingScale, 0.45f).SetEase(Ease::OutQuint));
  _itemAnimationSequence.OnComplete(item, [item] { item->isItemHoldable = true; });
  changeOnBoard();
}

// The subscriptions stay in place here, unlike after a merge, because a seated item can be picked
// up again and must still report.
void ItemSpawnController::OnItemPlaced(BaseDraggableObject& sender) {
  ToggleSecondFrame(false);
  RemoveSpawnPoint(AsItem(sender));
  std::erase(_items, Ref(AsItem(sender)));
  _itemAnimationSequence.Kill();
  AnnounceOnceSeated();
}

Task ItemSpawnController::AnnounceOnceSeated() {
  co_await DelayFrames(2);
  changeOnBoard();
}

void ItemSpawnController::OnItemMergedOnSpawner(BaseDraggableObject& sender) {
  ToggleSecondFrame(false);
  RemoveSpawnPoint(AsItem(sender));
  std::erase(_items, Ref(AsItem(sender)));
  // Without this, the later destruction of the merged item would be announced as a second change.
  Detach(AsItem(sender));
  changeOnBoard();
}

void ItemSpawnController::OnItemDestroyed(BaseDraggableObject& sender) {
  ToggleSecondFrame(false);
  _itemAnimationSequence.Kill();
  Detach(AsItem(sender));
  changeOnBoard();
}

// It starts in the middle of the tray, and glides to its place in the row, which `localPosition` decides.
ItemSpawnPoint& ItemSpawnController::CreateNewSpawnPoint(Vec3 localPosition) {
  RectTransform& rect = RectTransform::Create("SpawnPoint", GetTransform());
  rect.SetAnchoredPosition3D({0, 0, -1});
  auto& point = rect.GetObject().AddComponent<ItemSpawnPoint>();
  _spawnPoints.emplace(_spawnPoints.begin() + FindInsertIndex(_spawnPoints, localPosition.x), point);
  RePositionSpawnPoints();
  return point;
}

void ItemSpawnController::RemoveSpawnPoint(const BaseItem& item) {
  const auto holder = std::ranges::find_if(
      _spawnPoints, [&](const Ref<ItemSpawnPoint>& point) { return point->GetOccupiedItem().Get() == &item; });
  // An item lifted from a slot has no point; then nothing is removed and the row is just lined up
  // again.
  if (holder != _spawnPoints.end()) {
    (*holder)->GetObject().Destroy();
    _spawnPoints.erase(holder);
  }
  RePositionSpawnPoints();
}

void ItemSpawnController::RePositionSpawnPoints() {
  _spawnPointMoveSequence.Kill();
  // Also keeps the spacing below from being divided by a count of zero.
  if (_spawnPoints.empty()) return;
  _spawnPointMoveSequence = Sequence::Create(this);
  const auto count = static_cast<float>(_spawnPoints.size());
  const float spacing = std::min(RectTransform::Of(*this).Size().x / count, MaxSpacing);
  // In a tray 1200 wide, three points get a spacing of 400 and stand at -400, 0 and 400, all at
  // height 0. Five get 240, run from -480 to 480 and alternate between 50 and -50.
  Vec2 place{spacing * (1 - count) / 2, std::ssize(_spawnPoints) < ZigZagFrom ? 0 : ZigZagHeight};
  for (const Ref<ItemSpawnPoint>& point : _spawnPoints) {
    _spawnPointMoveSequence.Join(Tween::AnchorPos(RectTransform::Of(*point), place, 0.25f).SetEase(Ease::OutQuint));
    place = {place.x + spacing, -place.y};
  }
}

void ItemSpawnController::ToggleSecondFrame(bool isItemHold) {
  _secondFrameTween.Kill();
  _secondFrameTween = Tween::Fade(secondFrame, isItemHold ? 0 : 1, 0.35f);
}

}  // namespace game
