/*
 * Turns a kind's data into a live item in three steps: CreateItem instantiates the template under
 * the parent, AddComponentByType picks the behaviour class from the data's type, and Initialize
 * then fills it in. The component has to exist before it can be initialised, so the order is
 * fixed.
 */
#include "game/items/ItemTypeExtensions.h"

#include <stdexcept>

#include "game/items/kinds/ItemKinds.h"

namespace game::ItemTypeExtensions {

BaseItem& AddComponentByType(GameObject& go, ItemTypeEnum type) {
  using enum ItemTypeEnum;
  // A new kind needs its own case. Without a default label, compilers can warn about an enumerator
  // that has been left out.
  switch (type) {
    case Sword: return go.AddComponent<SwordItem>();
    case Axe: return go.AddComponent<AxeItem>();
    case Bow: return go.AddComponent<BowItem>();
    case CrossBow: return go.AddComponent<CrossBowItem>();
    case Shuriken: return go.AddComponent<ShurikenItem>();
    case Spear: return go.AddComponent<SpearItem>();
    case Dagger: return go.AddComponent<DaggerItem>();
    case Shield: return go.AddComponent<ShieldItem>();
    case BodyArmor: return go.AddComponent<BodyArmorItem>();
    case Glove: return go.AddComponent<GloveItem>();
    case HealthPotion: return go.AddComponent<HealthPotionItem>();
    case CoinPurse: return go.AddComponent<CoinPurseItem>();
    case Dynamite: return go.AddComponent<DynamiteItem>();
    case Molotov: return go.AddComponent<MolotovItem>();
    case Missle: return go.AddComponent<MissleItem>();
    case Baseball: return go.AddComponent<BaseballItem>();
    case SnowBall: return go.AddComponent<SnowballItem>();
  }
  // Reached by a number cast to the enum that matches no enumerator.
  throw std::out_of_range(fmt::format("type: {} is no item kind", static_cast<int>(type)));
}

BaseItem& CreateItem(const Template<RectTransform>& itemTemplate, Transform& parent, const ItemScriptableData& data,
                     int levelIndex) {
  BaseItem& item = AddComponentByType(itemTemplate.Instantiate(parent).GetObject(), data.type);
  // A caller that uses AddComponentByType directly has to make this call itself.
  item.Initialize(data, levelIndex, Resolve<ISoundService>());
  return item;
}

}  // namespace game::ItemTypeExtensions
