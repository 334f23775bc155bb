// The page that a click on an item opens: its kind's name and rarity, and the levels that the player has seen.
#pragma once

#include <string_view>
#include <vector>

#include "game/core/Prelude.h"
#include "game/data/ItemScriptableData.h"

namespace game {

class ItemInfoPopup : public Component {
 public:
  static constexpr std::string_view ResourcePath = "Levels/Prefabs/ItemUI";

  std::vector<Color> raretyColors;  // By rarity.
  std::vector<Color> levelColors;   // By level index.
  Color backGroundColor;
  Color activeColor;  // Of the shown level's button.
  Color disactiveColor;
  const Sprite* questionMark = nullptr;  // Stands for a level that has not been seen.

  Ref<Image> backgroundImage;
  Ref<RectTransform> panel;  // Anchored to its parent's left edge.
  Ref<Button> closeButton;
  // One of each for every level.
  std::vector<Ref<Button>> itemButtons;
  std::vector<Ref<Image>> icons;
  std::vector<Ref<Image>> buttonImage;

  Ref<Label> titleText;
  Ref<Label> descriptionText;
  Ref<Label> damageText;
  Ref<Label> damageTitle;
  Ref<Label> itemLevelText;
  Ref<Image> itemLevelImage;
  Ref<Label> itemRarityText;
  Ref<Image> itemRarityImage;

  // Opens the page at `level`. Both levels count from 1; `maxLevel` is the highest that has been seen.
  void Initialize(const ItemScriptableData& loadedData, int maxLevel, int level);
  // Opens it again at level 1, for looking at its slide.
  void TestOpen();
  void TogglePopup();
  // Slides the page out, then destroys it.
  void ClosePopup();
  void UpdateButtonIndex(int newIndex);
  void UpdatePage();

  // Both warn and give white where there is no such colour.
  Color GetRarityColor(ItemRarityEnum item) const;
  Color GetSelectedColor(int selectedColor) const;
  static std::string_view GetDamageTitle(TargetTypeEnum targetType);

 private:
  void UpdateLevelButtons();

  const ItemScriptableData* _loadedData = nullptr;
  int _maxLevel = 1;
  int _selectedDataIndex = 0;
  Tween _damageTextTween;
};

}  // namespace game
