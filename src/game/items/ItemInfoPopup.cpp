/*
 * Fills and animates the page for one item kind. Initialize stores the data and the chosen level,
 * slides the panel in, connects the buttons and draws the page. A click on a level button goes
 * through UpdateButtonIndex, which changes the shared _selectedDataIndex and has UpdatePage redraw
 * the texts, colours and buttons from it. Levels count from 1 outside and from 0 inside.
 */
#include "game/items/ItemInfoPopup.h"

namespace game {
namespace {

constexpr float MoveSeconds = 0.25f;
// About 0.74 of the shown button's size.
constexpr float UnselectedScale = 1 / 1.35f;

Color ColorAt(const std::vector<Color>& colors, int index) {
  if (index >= 0 && index < std::ssize(colors)) return colors[index];
  Log::Warning("Missing Rarety");
  return White;
}

}  // namespace

void ItemInfoPopup::Initialize(const ItemScriptableData& loadedData, int maxLevel, int level) {
  // Only the address is kept, so the data must outlive the page.
  _loadedData = &loadedData;
  _maxLevel = maxLevel;
  _selectedDataIndex = level - 1;

  backgroundImage->color = Clear;
  panel->SetAnchoredPosition(Vec2(0));
  TogglePopup();

  // Buttons of unseen levels get no handler, so their question marks cannot be opened. The second
  // bound covers a maxLevel above the number of buttons.
  for (int i = 0; i < maxLevel && i < std::ssize(itemButtons); ++i) {
    itemButtons[i]->OnClick.Subscribe(this, [this, i] { UpdateButtonIndex(i); });
  }
  damageTitle->text = GetDamageTitle(loadedData.targetType);
  closeButton->OnClick.Subscribe(this, &ItemInfoPopup::ClosePopup);
  UpdatePage();
}

void ItemInfoPopup::TestOpen() {
  Initialize(*_loadedData, _maxLevel, 1);
  TogglePopup();
}

// Slides the page in on every call; ClosePopup does the closing. The running tweens are killed
// first, so that two never pull the same object.
void ItemInfoPopup::TogglePopup() {
  Tween::KillAll(backgroundImage);
  Tween::KillAll(panel);
  backgroundImage->GetObject().SetActive(true);
  Tween::Tint(backgroundImage, backGroundColor, MoveSeconds);
  // The target is the parent's middle: x is 500 in a parent 1000 wide.
  Tween::AnchorPosX(panel, RectTransform::Of(*panel->Parent()).Size().x / 2, MoveSeconds);
}

void ItemInfoPopup::ClosePopup() {
  Tween::KillAll(backgroundImage);
  Tween::KillAll(panel);
  Tween::Tint(backgroundImage, Clear, MoveSeconds).OnComplete(this, [this] {
    backgroundImage->GetObject().SetActive(false);
  });
  // Half the panel's width beyond the left edge: a panel 600 wide goes to -300, which hides it if
  // its pivot is central.
  Tween::AnchorPosX(panel, -panel->Size().x / 2, MoveSeconds);
  // Timed to the slide, so the object lasts until the panel is out.
  Tween::DelayedCall(this, MoveSeconds, [this] { GetObject().Destroy(); });
}

void ItemInfoPopup::UpdateButtonIndex(int newIndex) {
  // A click on the level already shown does not replay the count-up or the button tweens.
  if (newIndex == _selectedDataIndex) return;
  _selectedDataIndex = newIndex;
  UpdatePage();
}

void ItemInfoPopup::UpdatePage() {
  const ItemLevelData& shown = _loadedData->itemData.at(_selectedDataIndex);
  titleText->text = _loadedData->itemName;
  descriptionText->text = shown.description;

  // The number counts up from 0 at each redraw. An older count still running would write to the
  // same label.
  _damageTextTween.Kill();
  _damageTextTween =
      Tween::Value(this, 0, shown.stats.power, 0.2f, [this](int power) { damageText->text = std::to_string(power); });

  itemRarityText->text = NameOf(_loadedData->rarity);
  itemRarityImage->color = GetRarityColor(_loadedData->rarity);
  itemLevelText->text = fmt::format("Level {}", _selectedDataIndex + 1);
  itemLevelImage->color = GetSelectedColor(_selectedDataIndex);
  UpdateLevelButtons();
}

void ItemInfoPopup::UpdateLevelButtons() {
  // icons and buttonImage are read with the same index, so they need at least as many entries as
  // itemButtons.
  for (int i = 0; i < std::ssize(itemButtons); ++i) {
    const bool isShown = i == _selectedDataIndex;
    // With _maxLevel 2, indices 0 and 1 show their icons and index 2 onwards the question mark.
    icons[i]->sprite = i < _maxLevel ? _loadedData->itemData.at(i).visuals.icon : questionMark;
    Tween::KillAll(buttonImage[i]);
    Tween::Tint(buttonImage[i], isShown ? activeColor : disactiveColor, MoveSeconds);
    Tween::KillAll(itemButtons[i]->GetTransform());
    Tween::Scale(itemButtons[i]->GetTransform(), isShown ? 1 : UnselectedScale, MoveSeconds);
  }
}

// The enum's numeric value is the index, so raretyColors must follow the order of ItemRarityEnum.
Color ItemInfoPopup::GetRarityColor(ItemRarityEnum item) const { return ColorAt(raretyColors, static_cast<int>(item)); }

Color ItemInfoPopup::GetSelectedColor(int selectedColor) const { return ColorAt(levelColors, selectedColor); }

std::string_view ItemInfoPopup::GetDamageTitle(TargetTypeEnum targetType) {
  return IsAttack(targetType) ? "Damage" : "Amount";
}

}  // namespace game
