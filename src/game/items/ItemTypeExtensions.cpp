#include "game/items/ItemTypeExtensions.h"

#include <stdexcept>

namespace game::ItemTypeExtensions {

BaseItem& AddComponentByType(GameObject& go, ItemTypeEnum type) {
  if (static_cast<std::size_t>(type) >= ItemTypeNames.size()) {
    throw std::out_of_range(fmt::format("type: {} is no item kind", static_cast<int>(type)));
  }
  return go.AddComponent<BaseItem>();
}

BaseItem& CreateItem(const Template<RectTransform>& itemTemplate, Transform& parent, const ItemScriptableData& data,
                     int levelIndex) {
  BaseItem& item = AddComponentByType(itemTemplate.Instantiate(parent).GetObject(), data.type);
  item.Initialize(data, levelIndex, Resolve<ISoundService>());
  return item;
}

}  // namespace game::ItemTypeExtensions
