#include "content/scenes/BoardControlsSection.h"

#include "content/kit/UiKit.h"
#include "game/board/ItemSpawnController.h"

namespace content {
namespace {

constexpr float ButtonHeight = 330;
constexpr float ButtonY = 205;

struct ButtonLayout {
  const char* caption;
  const char* sprite;
  float x;  // Of its centre.
  float width;
  float restingScale = 1;
  // The tutorial's hand points well to the left of a button's origin, so some have theirs right of centre.
  float originShift = 0;
};

struct Key {
  Button& button;
  RectTransform& face;  // Undoes the resting scale, so that all four are laid out in the same units.
};

// Its socket shows while the tutorial withholds it.
Key AddKey(const Stage& stage, const ButtonLayout& layout) {
  const Vec2 size{layout.width, ButtonHeight};
  const Image& socket =
      AddImage(stage.shelf, "machine/socket", {.at = {layout.x, ButtonY - 4}, .size = size, .anchor = Anchor::Bottom});
  AddImage(socket, "icons/lock", {.size = {150, 150}}, Paint("woodLight").WithAlpha(0.45f));
  Button& button = AddButton(stage.shelf, layout.caption, layout.sprite,
                             {.at = {layout.x + layout.originShift, ButtonY},
                              .size = size / layout.restingScale,
                              .anchor = Anchor::Bottom,
                              .pivot = {0.5f + layout.originShift / layout.width, 0.5f}});
  button.GetTransform().SetLocalScale(0);
  button.interactable = false;
  RectTransform& face = AddRect(button, "Face", {.size = size});
  face.SetLocalScale(1 / layout.restingScale);
  return {button, face};
}

struct PriceTag {
  Label& text;
  GameObject& coin;
};

// The caption and the price of a purchase; its icon goes between them.
PriceTag AddPurchase(const Key& key) {
  AddLabel(key.face, key.button.GetObject().name, 62, {.at = {0, 108}, .size = {330, 80}});
  Image& plate = AddImage(key.face, "ui/pill", {.at = {0, -82}, .size = {270, 92}});
  Image& coin = AddImage(plate, "icons/coin", {.at = {-86, 0}, .size = {80, 80}});
  return {AddLabel(plate, "", 68, {.at = {32, 0}, .size = {170, 80}}), coin.GetObject()};
}

constexpr Vec2 IconSize{112, 112};
constexpr float IconY = 18;

}  // namespace

BoardUIController& BuildBoardControls(const Stage& stage, ItemSpawnController& tray) {
  constexpr float Large = BoardUIController::LargeButtonScale;
  auto& controls = stage.shelf.GetObject().AddComponent<BoardUIController>();
  controls.itemSpawnController = tray;
  controls.activeColor = White;
  controls.inactiveColor = Paint("redLight");

  const Key energy = AddKey(stage, {"Energy", "ui/buttonPurple", -675, 380});
  const PriceTag energyPrice = AddPurchase(energy);
  AddImage(energy.face, "icons/energy", {.at = {-105, IconY}, .size = IconSize});
  controls.energyButton = energy.button;
  controls.energyCostText = energyPrice.text;
  controls.energyCoinIcon = energyPrice.coin;
  controls.energyMultiplierText = AddLabel(energy.face, "", 58, {.at = {52, IconY}, .size = {210, 70}});

  const Key upgrade = AddKey(stage, {"Upgrade", "ui/buttonOrange", -262, 400, Large});
  const PriceTag upgradePrice = AddPurchase(upgrade);
  AddImage(upgrade.face, "icons/upgrade", {.at = {0, IconY}, .size = IconSize});
  controls.upgradeButton = upgrade.button;
  controls.upgradeCostText = upgradePrice.text;
  controls.upgradeCoinIcon = upgradePrice.coin;
  controls.upgradeButtonMaterial = upgrade.button.targetImage->material = std::make_shared<Material>();

  const Key roll = AddKey(stage, {"Reroll", "ui/buttonBlue", 151, 380, 1, 120});
  controls.rollCostText = AddPurchase(roll).text;
  AddImage(roll.face, "icons/reroll", {.at = {0, IconY}, .size = IconSize});
  controls.rollButton = roll.button;

  const Key play = AddKey(stage, {"Play", "ui/buttonGreen", 615, 500, Large, 110});
  AddImage(play.face, "icons/play", {.at = {0, 68}, .size = {160, 160}});
  AddLabel(play.face, "Play", 110, {.at = {0, -56}, .size = {440, 130}});
  controls.playButton = play.button;

  // It rises to y 600 of its parent: onto the paying row, which is where the player has to look.
  const RectTransform& warningBase = AddRect(stage.shelf, "Warning", {.at = {0, 590}});
  Label& warning = AddLabel(warningBase, "", 140, {.at = {0, 250}, .size = {1300, 360}});
  warning.wraps = true;
  warning.color = White.WithAlpha(0);
  controls.slotMachineIsEmptyFloatingText = warning;
  return controls;
}

}  // namespace content
