/*
 * Builds the item that lies on the board and registers what items load by path: their page and an
 * outline material for each rarity. An item's root carries the tag and the collider, while a child
 * holds the picture and the parts of the jackpot animation.
 */
#include "content/templates/ItemTemplates.h"

#include "content/kit/SceneKit.h"
#include "content/kit/UiKit.h"
#include "game/items/BaseItem.h"
#include "game/items/BaseItemJackpotAnimation.h"

namespace content {
namespace {

RectTransform& BuildItem(Ref<Transform> parent) {
  RectTransform& item = AddRect(parent, "Item", {.size = {220, 200}});
  item.GetObject().tag = BoardTag::Item;
  // Takes its width and height from the rectangle, so a resized item keeps a matching collider.
  item.GetObject().AddComponent<BoxCollider>().size = {item.Size(), 1};

  auto& picture = AddRect(item, "Picture", Stretch()).GetObject().AddComponent<BaseItemJackpotAnimation>();
  picture.backgroundOutline = Hidden(AddImage(picture, "machine/jackpotRing", {}));
  picture.originalIcon = AddImage(picture, "icons/question", {.size = ItemIconSize});

  // The item takes the first label that it finds for its level.
  const Image& badge = AddImage(item, "ui/levelBadge", {.at = {80, -58}, .size = {70, 70}});
  AddLabel(badge, "1", 50, Stretch());
  picture.maxLevelText = Hidden(AddLabel(item, "MAX", 84, {.size = {250, 110}}));
  picture.maxLevelText->outlineColor = White;
  AddEffect(item, "ui/merge");
  return item;
}

}  // namespace

Template<RectTransform> BoardItemTemplate() { return {"Item", BuildItem}; }

// The rarity colours must already be in the resources, since they are read here and copied into
// the materials.
void AddItemResources(Resources& resources) {
  resources.Add(std::string(ItemInfoPopup::ResourcePath), ItemPageTemplate());
  for (std::size_t i = 0; i < ItemRarityNames.size(); ++i) {
    const auto rarity = static_cast<ItemRarityEnum>(i);
    const Color color = resources.Get<Color>(fmt::format("rarity{}", NameOf(rarity)));
    resources.Add(BaseItem::OutlinePath(rarity), Material{.outlineColor = color});
  }
}

}  // namespace content
