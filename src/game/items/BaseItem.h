// One item on the board: a kind at a level. It merges, shows its page, and gives the kinds what they share in battle.
#pragma once

#include <vector>

#include "game/data/ItemScriptableData.h"
#include "game/items/BaseDraggableObject.h"
#include "game/services/ISoundService.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BaseEnemyController;
class BaseItemJackpotAnimation;
class GamePlayEconomyController;
class ILocalSaveService;
class ItemVisualEffects;
class PlayerController;

// A kind overrides the one Use that its target type calls for. `delay` is the seconds before the action starts, and
// `jackPotCount` the length of the item's jackpot line, or 1.
class IBaseItemInterface {
 public:
  virtual ~IBaseItemInterface() = default;

  // `itemLevel` is an index: 0 for level 1. Throws std::out_of_range when the kind has no such level.
  virtual void Initialize(const ItemScriptableData& itemData, int itemLevel, Ref<ISoundService> soundService) = 0;
  virtual void Use(PlayerController& player, float delay, float spinPower, int jackPotCount) = 0;
  virtual void Use(PlayerController& playerController, BaseEnemyController& enemy, float delay, float spinPower,
                   int jackPotCount) = 0;
  virtual void Use(GamePlayEconomyController& economyController, float delay, float spinPower, int jackPotCount) = 0;
};

class BaseItem : public BaseDraggableObject, public IBaseItemInterface {
 public:
  // As the `count` of an area query.
  static constexpr int AllEnemies = -1;

  // Raised by Destroy, while the item is still there.
  Signal<BaseDraggableObject&> OnDestroyed;
  // It was merged into an item on the tray, and is gone at the end of the frame.
  Signal<BaseDraggableObject&> OnItemMergedOnSpawner;

  const ItemLevelData* activeData = nullptr;  // The present level.

  void Initialize(const ItemScriptableData& itemData, int itemLevel, Ref<ISoundService> soundService) override;
  void Use(PlayerController& /*player*/, float /*delay*/, float /*spinPower*/, int /*jackPotCount*/) override {}
  void Use(PlayerController& /*playerController*/, BaseEnemyController& /*enemy*/, float /*delay*/, float /*spinPower*/,
           int /*jackPotCount*/) override {}
  void Use(GamePlayEconomyController& /*economyController*/, float /*delay*/, float /*spinPower*/,
           int /*jackPotCount*/) override {}

  const ItemScriptableData& GetConfigData() const { return *_itemScriptableData; }

  // The same kind at the same level.
  bool IsTwinOf(const BaseItem& other) const;
  bool CanMergeWith(const BaseItem& other) const;
  // Goes up one level.
  void MergeItem();
  void Release() override;
  void Destroy();
  // A locked item takes no presses and no drops.
  void LockItem(bool status);

  virtual void SetVisuals();
  static std::string OutlinePath(ItemRarityEnum rarity);
  // A fresh copy, so that every item shines alone.
  std::shared_ptr<Material> GetMaterialByRarity() const;
  void MaxLevelPopup();
  void TriggerJackpotAnimation(float delay, float closeTime, Color targetColor);

  bool IsSpecialPowerTriggered();
  // Fresh projectile visuals of the present level, each a root of the scene: `count` of them, and at least one.
  std::vector<Ref<ItemVisualEffects>> GetVisualEffects(int count) const;

  // The other enemies around `enemy`. Where the area holds more than `count`, itself included, only that many: the
  // nearest, or a random choice. Static, since a special power outlives its item.
  static std::vector<Ref<BaseEnemyController>> GetEnemiesOnRadius(BaseEnemyController& enemy, float radius, int count,
                                                                  bool random);
  // The enemies around a point; where there are more than `count`, the nearest.
  static std::vector<Ref<BaseEnemyController>> GetEnemiesOnRadius(Vec3 position, float radius, int count);

 protected:
  void OnItemShowPopup() override;
  void OnItemPlacedOnAnotherItem(Collider& itemCollider) override;
  void OnItemPlacedInSlot(Collider& slotCollider) override;

  Ref<RectTransform> Rect;  // Its own; projectiles start from it.
  Ref<ISoundService> SoundService;

 private:
  void ShowNewLevel();
  Vec3 RestingScale();
  int MaxSeenLevel() const;

  const ItemScriptableData* _itemScriptableData = nullptr;
  Ref<ILocalSaveService> _localSaveService;
  Ref<Collider> _collider;
  Ref<Image> _icon;
  Ref<ParticleSystem> _mergeEffect;
  Ref<Label> _levelText;
  Ref<BaseItemJackpotAnimation> _itemJackpotAnimation;
  Random _random = World::Current().NewRandom();
  Tween _pulse;  // The squeeze of a click or a merge.
};

}  // namespace game
