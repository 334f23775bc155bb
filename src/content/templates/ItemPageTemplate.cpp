/*
 * Builds the pop-up that describes an item: a ribbon with the title, a row of level buttons,
 * badges for rarity and level, a description and a damage figure. Everything is laid out once with
 * blank or stand-by content and stored in the page's fields, for the pop-up to fill in when it
 * shows an item. The backdrop and the panel come first, because the helpers add their parts to the
 * panel through the page.
 */
#include "content/kit/UiKit.h"
#include "content/templates/ItemTemplates.h"

namespace content {
namespace {

void AddLevelButtons(ItemInfoPopup& page) {
  // The index less one centres a row of three: x is -410, 0 and 410, and another number of levels
  // would need another offset. Cards as wide as this step stand edge to edge.
  for (int i = 0; i < MaxItemLevel; ++i) {
    const float x = 410 * static_cast<float>(i - 1);
    Button& button = AddButton(*page.panel, "LevelButton", "ui/card", {.at = {x, 270}, .size = {410, 430}});
    // The three lists grow together, so one index finds the button, the frame and the icon of the
    // same level.
    page.itemButtons.emplace_back(button);
    page.buttonImage.push_back(button.targetImage);
    page.icons.emplace_back(AddImage(button, "icons/question", {.at = {0, 12}, .size = {320, 320}}));
  }
}

void AddBadges(ItemInfoPopup& page) {
  page.itemRarityImage = AddImage(*page.panel, "ui/badge", {.at = {-290, -60}, .size = {540, 130}});
  page.itemRarityText = AddLabel(*page.itemRarityImage, "", 72, Stretch({30, 10}, {0, 4}));
  page.itemLevelImage = AddImage(*page.panel, "ui/badge", {.at = {290, -60}, .size = {540, 130}});
  page.itemLevelText = AddLabel(*page.itemLevelImage, "", 72, Stretch({30, 10}, {0, 4}));
}

void AddFacts(ItemInfoPopup& page) {
  const Image& card = AddImage(*page.panel, "ui/card", {.at = {0, -320}, .size = {1240, 330}});
  page.descriptionText = AddParagraph(card, "", 66, Stretch({50, 36}, {0, 6}));

  const Image& pill = AddImage(*page.panel, "ui/pill", {.at = {0, -590}, .size = {820, 150}});
  // The title spans -340 to 80 and the number 80 to 340, so they meet without overlapping. Aligned
  // outwards, they leave any spare room between them.
  page.damageTitle = AddLabel(pill, "", 76, {.at = {-130, 0}, .size = {420, 120}});
  page.damageTitle->align = TextAlign::Left;
  page.damageText = AddLabel(pill, "0", 100, {.at = {210, 0}, .size = {260, 130}});
  page.damageText->align = TextAlign::Right;
  page.damageText->color = Paint("gold");
}

ItemInfoPopup& BuildPage(Ref<Transform> parent) {
  auto& page = AddRect(parent, "ItemPage", Stretch()).GetObject().AddComponent<ItemInfoPopup>();
  // The colours follow the order of the rarity names, so a rarity's position finds its colour.
  // Each name needs a paint called "rarity" plus that name.
  for (const std::string_view rarity : ItemRarityNames) {
    page.raretyColors.push_back(Paint(fmt::format("rarity{}", rarity)));
  }
  page.levelColors = {Paint("iron"), Paint("blueLight"), Paint("gold")};
  page.backGroundColor = Paint("nightDark").WithAlpha(0.82f);
  page.activeColor = Paint("blueLight");
  page.disactiveColor = Paint("creamDark");
  page.questionMark = &Load<Sprite>("icons/question");

  // The backdrop starts out fully clear; the dark colour it can take is kept in backGroundColor.
  page.backgroundImage = AddBackdrop(page, Clear);
  page.panel = AddRect(page, "Panel", {.size = {1600, 1400}, .anchor = Anchor::Left});
  AddImage(*page.panel, "ui/panel", {.at = {0, -60}, .size = {1480, 1440}});
  const Image& ribbon = AddImage(*page.panel, "ui/ribbon", {.at = {0, 650}, .size = {1100, 240}}, Paint("blue"));
  page.titleText = AddLabel(ribbon, "", 104, Stretch({120, 50}, {0, 22}));

  page.closeButton = AddButton(*page.panel, "CloseButton", "ui/buttonRed", {.at = {690, 620}, .size = {190, 190}});
  AddImage(*page.closeButton, "icons/close", {.at = {0, 8}, .size = {120, 120}});

  AddLevelButtons(page);
  AddBadges(page);
  AddFacts(page);
  return page;
}

}  // namespace

Template<ItemInfoPopup> ItemPageTemplate() { return {"ItemPage", BuildPage}; }

}  // namespace content
