/*
 * Holds an item's level data and carries out what a click or a drop does to it. Initialize must
 * come first: it finds the components and sets activeData, on which the rest relies. A drop on a
 * slot is handed to that slot, while a drop on an item either goes to the target's slot, merges
 * into the target or sends the dropped item back. Scale animations on the item go through
 * RestingScale, so that they begin from its true size.
 */
#include "game/items/BaseItem.h"

#include <algorithm>

#include "engine/graphics/ParticleSystem.h"
#include "game/data/PreferenceKeys.h"
#include "game/items/BaseItemJackpotAnimation.h"
#include "game/items/ItemInfoPopup.h"
#include "game/items/SlotController.h"
#include "game/services/ILocalSaveService.h"

namespace game {
namespace {

constexpr float SqueezeFactor = 0.8f;

}  // namespace

void BaseItem::Initialize(const ItemScriptableData& itemData, int itemLevel, Ref<ISoundService> soundService) {
  SoundService = soundService;
  _localSaveService = Resolve<ILocalSaveService>();

  const GameObject& object = GetObject();
  Rect = RectTransform::Of(*this);
  _collider = object.GetComponent<Collider>();
  _itemJackpotAnimation = object.GetComponentInChildren<BaseItemJackpotAnimation>();
  // The icon comes from the jackpot component, which must therefore be found first.
  _icon = _itemJackpotAnimation->originalIcon;
  _mergeEffect = object.GetComponentInChildren<ParticleSystem>();
  _levelText = object.GetComponentInChildren<Label>();

  _itemScriptableData = &itemData;
  activeData = &itemData.itemData.at(itemLevel);
  // Virtual, and it reads activeData, the icon and the label, so it comes after all of them are
  // set.
  SetVisuals();
}

void BaseItem::SetVisuals() {
  _icon->sprite = activeData->visuals.icon;
  _icon->material = GetMaterialByRarity();
  _levelText->text = std::to_string(activeData->level);
}

std::string BaseItem::OutlinePath(ItemRarityEnum rarity) {
  return fmt::format("Visual/Outlines/{}ItemOutline", NameOf(rarity));
}

std::shared_ptr<Material> BaseItem::GetMaterialByRarity() const {
  return std::make_shared<Material>(Load<Material>(OutlinePath(activeData->rarity)));
}

bool BaseItem::IsTwinOf(const BaseItem& other) const {
  return activeData->type == other.activeData->type && activeData->level == other.activeData->level;
}

bool BaseItem::CanMergeWith(const BaseItem& other) const {
  return IsTwinOf(other) && activeData->level < activeData->maxLevel;
}

void BaseItem::MergeItem() {
  // Levels count from 1 and the list from 0, so the present level is the index of the next: at
  // level 2, at(2) is level 3. Check CanMergeWith first, because at() throws past the end.
  activeData = &_itemScriptableData->itemData.at(activeData->level);
  // Saves only a new record, so merging low items does not lower the stored level.
  if (MaxSeenLevel() < activeData->level) {
    _localSaveService->Save(PreferenceKeys::MaxSeenLevel(activeData->type), activeData->level);
  }
  SoundService->PlaySound(SoundTypeEnum::Merge);

  const Vec3 scale = RestingScale();
  _pulse = Sequence::Create(this)
               .Append(Tween::Scale(Rect, scale * SqueezeFactor, 0.1f))
               .AppendCallback([this] { ShowNewLevel(); })
               .Append(Tween::Scale(Rect, scale, 0.2f));
}

void BaseItem::ShowNewLevel() {
  _mergeEffect->Play();
  // Must come before the shine, since it gives the icon a new material and a tween on the old one
  // would not show.
  SetVisuals();
  Tween::Field(this, _icon->material, &Material::shineLocation, 1, 0.75f);
}

// A pulse that began in the middle of another, or while a slot is seating the item, would leave it the wrong size.
Vec3 BaseItem::RestingScale() {
  // Completes running tweens instead of just stopping them. Read at 0.8 in mid-squeeze, the scale
  // would shrink to 0.64 and then settle at 0.8 for good.
  _pulse.Kill(true);
  Tween::KillAll(Rect, true);
  return Rect->LocalScale();
}

int BaseItem::MaxSeenLevel() const {
  return _localSaveService->Load(PreferenceKeys::MaxSeenLevel(activeData->type), 1);
}

void BaseItem::OnItemShowPopup() {
  SoundService->PlaySound(SoundTypeEnum::ButtonNeutral);
  const Vec3 scale = RestingScale();
  // Two yoyo loops are one squeeze and its return, 0.2 seconds in all.
  _pulse = Tween::Scale(Rect, scale * SqueezeFactor, 0.1f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutQuad);

  Transform& canvas = GetObject().GetComponentInParent<Canvas>()->GetTransform();
  ItemInfoPopup& page = Load<Template<ItemInfoPopup>>(ItemInfoPopup::ResourcePath).Instantiate(canvas);
  // The item's own level is seen, whatever the store says: a run taken up again holds no record of its merges.
  page.Initialize(*_itemScriptableData, std::max(MaxSeenLevel(), activeData->level), activeData->level);
}

void BaseItem::OnItemPlacedInSlot(Collider& slotCollider) {
  OnItemPlaced(*this);
  // CurrentSlot is still the slot the item was lifted from, or empty if it came from the tray.
  slotCollider.GetObject().GetComponent<SlotController>()->OnItemDrop(*this, CurrentSlot);
}

void BaseItem::OnItemPlacedOnAnotherItem(Collider& itemCollider) {
  BaseItem& target = *itemCollider.GetObject().GetComponent<BaseItem>();
  if (target.CurrentSlot) {
    // An item that sits in a slot covers it, so the drop is passed on as one on the slot itself.
    OnItemPlacedInSlot(*target.CurrentSlot->GetObject().GetComponent<Collider>());
  } else if (target.CanMergeWith(*this)) {
    // The target stays and goes up a level, while the dropped item is removed. OnDestroyed is not
    // raised on this path; listeners get OnItemMergedOnSpawner instead.
    target.MergeItem();
    GetObject().Destroy();
    OnItemMergedOnSpawner(*this);
  } else {
    Release();
  }
}

void BaseItem::Release() {
  // Signalled before the slot is cleared, so that listeners can still see which slot the item
  // leaves.
  OnItemReleased(*this);
  CurrentSlot = nullptr;
}

void BaseItem::Destroy() {
  OnDestroyed(*this);
  GetObject().Destroy();
}

void BaseItem::LockItem(bool status) { _collider->SetEnabled(!status); }

void BaseItem::MaxLevelPopup() { _itemJackpotAnimation->MaxLevelPopup(); }

void BaseItem::TriggerJackpotAnimation(float delay, float closeTime, Color targetColor) {
  _itemJackpotAnimation->Jackpot(delay, closeTime, targetColor);
}

}  // namespace game
