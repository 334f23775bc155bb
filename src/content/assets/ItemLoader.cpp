/*
 * Builds the item catalogue out of parsed JSON and stores it in the resources. LoadItems reads the
 * file and hands it to ReadItems, which has ReadItem build one kind at a time and then lets
 * CheckTrayNeeds judge the finished list. Problems are reported through Fail on the node
 * concerned, so a bad entry stops the load before a catalogue is stored. Sprites and effect
 * templates are looked up along the way and must already be in the resources.
 */
#include "content/assets/ItemLoader.h"

#include <algorithm>

#include "content/assets/ItemDescription.h"
#include "content/kit/Prelude.h"

namespace content {
namespace {

constexpr int MaxPower = 100'000;
constexpr float MaxSpecial = 1000;

// Each kind's behaviour answers to one sort of target only.
bool SuitsKind(TargetTypeEnum target, ItemTypeEnum type) {
  switch (type) {
    case ItemTypeEnum::Shield:
    case ItemTypeEnum::BodyArmor:
    case ItemTypeEnum::Glove:
    case ItemTypeEnum::HealthPotion: return target == TargetTypeEnum::Self;
    case ItemTypeEnum::CoinPurse: return target == TargetTypeEnum::Economy;
    // Takes in all remaining kinds, so a new kind that is not an attack needs a case above, or its
    // items are refused.
    default: return IsAttack(target);
  }
}

SlotItemStats ReadStats(const DataNode& node, ItemTypeEnum type) {
  SlotItemStats stats;
  stats.power = node["power"].Int(1, MaxPower);
  if (node.Has("chance")) stats.specialPower.chance = node["chance"].Int(0, 100);
  // A bow deals damage only through its volley, so it needs an arrow.
  const bool isBow = type == ItemTypeEnum::Bow;
  // A bow's special starts at 1 and is read even when absent; for other kinds the field is
  // optional and may be 0.
  if (isBow || node.Has("special")) stats.specialPower.power = node["special"].Float(isBow ? 1 : 0, MaxSpecial);
  return stats;
}

ItemVisuals FindVisuals(const DataNode& node, const ItemLevelData& level, const Resources& resources) {
  // A kind named Sword at level 2 looks for the sprite items/Sword2 and the template
  // Items/Effects/Sword2.
  const std::string name = fmt::format("{}{}", NameOf(level.type), level.level);
  const ItemVisuals visuals{resources.Find<Sprite>("items/" + name),
                            resources.Find<Template<ItemVisualEffects>>("Items/Effects/" + name)};
  if (visuals.icon == nullptr) node.Fail(fmt::format("there is no sprite items/{}", name));
  if (visuals.effect == nullptr) node.Fail(fmt::format("there is no template Items/Effects/{}", name));
  return visuals;
}

ItemScriptableData ReadItem(const DataNode& node, const Resources& resources) {
  node.AllowOnly({"type", "name", "rarity", "target", "description", "levels"});
  ItemScriptableData item;
  item.itemName = node["name"].Text();
  // The casts turn the result of Choice straight into an enum value, so each name table must keep
  // the order of its enum.
  item.type = static_cast<ItemTypeEnum>(node["type"].Choice(ItemTypeNames));
  item.rarity = static_cast<ItemRarityEnum>(node["rarity"].Choice(ItemRarityNames));
  item.targetType = static_cast<TargetTypeEnum>(node["target"].Choice(TargetTypeNames));
  if (!SuitsKind(item.targetType, item.type)) node["target"].Fail(fmt::format("does not suit {}", NameOf(item.type)));

  const std::vector<DataNode> levels = node["levels"].Elements();
  if (levels.size() != MaxItemLevel) node["levels"].Fail(fmt::format("expected {} levels", MaxItemLevel));
  item.itemData.resize(levels.size());
  // The loop picks entries by `level.level - 1`, so level 1 takes entry 0. No line here assigns
  // those numbers, so this call must stay between the resize and the loop.
  item.Validate();
  for (ItemLevelData& level : item.itemData) {
    const DataNode& entry = levels[level.level - 1];
    entry.AllowOnly({"power", "chance", "special", "description"});
    level.stats = ReadStats(entry, item.type);
    level.visuals = FindVisuals(entry, level, resources);
    // Comes last because the text is made from the level's stats. A level's own description wins
    // over the one shared by the item.
    level.description = DescribeItem((entry.Has("description") ? entry : node)["description"], level);
  }
  return item;
}

// The tray draws again until it has what it wants, so it must be able to get it.
void CheckTrayNeeds(const DataNode& list, const ItemsScriptable& catalogue) {
  using enum ItemTypeEnum;
  using enum ItemRarityEnum;
  for (const ItemTypeEnum type : {Shuriken, Dagger, Dynamite, SnowBall, Sword}) {
    if (catalogue.Find(type) == nullptr) list.Fail(fmt::format("the tutorial needs {}", NameOf(type)));
  }
  for (const ItemRarityEnum rarity : {Common, Rare, Epic, Legendary, Mythic}) {
    if (std::ranges::count(catalogue.items, rarity, &ItemScriptableData::rarity) == 0) {
      list.Fail(fmt::format("no kind is {}", NameOf(rarity)));
    }
  }
  const auto isCommonAttack = [](const auto& item) { return item.rarity == Common && IsAttack(item.targetType); };
  // Rarity and target must meet in one item: a Common Shield beside a Rare Sword passes the rarity
  // loop for both, yet gives no Common attack.
  if (std::ranges::none_of(catalogue.items, isCommonAttack)) list.Fail("no attack kind is Common");
}

}  // namespace

ItemsScriptable ReadItems(const DataNode& file, const Resources& resources) {
  file.AllowOnly({"items"});
  ItemsScriptable catalogue;
  for (const DataNode& node : file["items"].Elements()) {
    ItemScriptableData item = ReadItem(node, resources);
    // Must come before the push, or the item would find itself.
    if (catalogue.Find(item.type) != nullptr) node["type"].Fail("is defined twice");
    catalogue.items.push_back(std::move(item));
  }
  CheckTrayNeeds(file["items"], catalogue);
  return catalogue;
}

void LoadItems(const std::filesystem::path& assets, Resources& resources) {
  resources.Add(std::string(ItemsScriptable::Path), ReadItems(DataNode::Read(assets / "data/items.json"), resources));
}

}  // namespace content
