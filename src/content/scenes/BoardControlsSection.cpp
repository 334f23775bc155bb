#include "content/scenes/BoardControlsSection.h"

#include "content/kit/UiKit.h"
#include "game/board/ItemSpawnController.h"

namespace content {
namespace {

// The four stand in two columns, one on each side of the middle, where the spin button sits in battle. A player who
// keeps tapping it as a wave ends taps carved board, and the tray as it slides past: the board comes up through that
// middle, so nothing that spends or starts a battle may stand in it at any height.
constexpr float MiddleHalfWidth = 355;  // The spin button takes presses 300 either side of the middle.
constexpr float ScreenMargin = 15;
constexpr float ButtonWidth = 900 - ScreenMargin - MiddleHalfWidth;
constexpr float ButtonHeight = 190;
constexpr float LowerRowY = 117;  // Of its centre, above the panel's bottom.
constexpr float UpperRowY = 321;
constexpr float ColumnX = MiddleHalfWidth + ButtonWidth / 2;

struct ButtonLayout {
  const char* caption;
  const char* sprite;
  Vec2 at;  // Of its centre.
  float restingScale = 1;
  // The tutorial's hand points to the left of and below a button's origin, and its bubble above it: the origin is
  // placed so that both land on the button.
  Vec2 originShift{0};
};

struct Key {
  Button& button;
  RectTransform& face;  // Undoes the resting scale, so that all four are laid out in the same units.
};

// Its socket shows while the tutorial withholds it.
Key AddKey(const Stage& stage, const ButtonLayout& layout) {
  const Vec2 size{ButtonWidth, ButtonHeight};
  const Image& socket =
      AddImage(stage.shelf, "machine/socket", {.at = layout.at - Vec2(0, 4), .size = size, .anchor = Anchor::Bottom});
  AddImage(socket, "icons/lock", {.size = {130, 130}}, Paint("woodLight").WithAlpha(0.45f));
  Button& button = AddButton(stage.shelf, layout.caption, layout.sprite,
                             {.at = layout.at + layout.originShift,
                              .size = size / layout.restingScale,
                              .anchor = Anchor::Bottom,
                              .pivot = Anchor::Center + layout.originShift / size});
  button.GetTransform().SetLocalScale(0);
  button.interactable = false;
  RectTransform& face = AddRect(button, "Face", {.size = size});
  face.SetLocalScale(1 / layout.restingScale);
  return {button, face};
}

constexpr float IconX = -ButtonWidth / 2 + 95;
constexpr float TextX = 62;  // The middle of what the icon leaves.

struct PriceTag {
  Label& text;
  GameObject& coin;
};

// The caption and, under it, the price of a purchase; its icon goes to their left.
PriceTag AddPurchase(const Key& key) {
  AddLabel(key.face, key.button.GetObject().name, 62, {.at = {TextX, 44}, .size = {330, 76}});
  Image& plate = AddImage(key.face, "ui/pill", {.at = {TextX, -44}, .size = {250, 86}});
  Image& coin = AddImage(plate, "icons/coin", {.at = {-78, 0}, .size = {74, 74}});
  return {AddLabel(plate, "", 64, {.at = {30, 0}, .size = {160, 76}}), coin.GetObject()};
}

constexpr Vec2 IconSize{128, 128};

}  // namespace

BoardUIController& BuildBoardControls(const Stage& stage, ItemSpawnController& tray) {
  constexpr float Large = BoardUIController::LargeButtonScale;
  auto& controls = stage.shelf.GetObject().AddComponent<BoardUIController>();
  controls.itemSpawnController = tray;
  controls.activeColor = White;
  controls.inactiveColor = Paint("redLight");

  // Carved into the board, and dim, so that it looks like nothing to press.
  AddImage(stage.shelf, "machine/emblem", {.at = {0, (LowerRowY + UpperRowY) / 2}, .anchor = Anchor::Bottom},
           Paint("woodDark").WithAlpha(0.55f));

  // Upgrade, the bigger, comes first on the left; the energy under it, which the tutorial shows last.
  const Key upgrade = AddKey(stage, {"Upgrade", "ui/buttonOrange", {-ColumnX, UpperRowY}, Large, {60, 10}});
  const PriceTag upgradePrice = AddPurchase(upgrade);
  AddImage(upgrade.face, "icons/upgrade", {.at = {IconX, 0}, .size = IconSize});
  controls.upgradeButton = upgrade.button;
  controls.upgradeCostText = upgradePrice.text;
  controls.upgradeCoinIcon = upgradePrice.coin;
  controls.upgradeButtonMaterial = upgrade.button.targetImage->material = std::make_shared<Material>();

  const Key energy = AddKey(stage, {"Energy", "ui/buttonPurple", {-ColumnX, LowerRowY}});
  const PriceTag energyPrice = AddPurchase(energy);
  AddImage(energy.face, "icons/energy", {.at = {IconX, 20}, .size = {110, 110}});
  controls.energyButton = energy.button;
  controls.energyCostText = energyPrice.text;
  controls.energyCoinIcon = energyPrice.coin;
  controls.energyMultiplierText = AddLabel(energy.face, "", 48, {.at = {IconX + 8, -58}, .size = {170, 60}});

  // On the right, the re-roll next to the tray that it deals, and Play where the thumb rests.
  const Key roll = AddKey(stage, {"Reroll", "ui/buttonBlue", {ColumnX, UpperRowY}, 1, {110, -20}});
  controls.rollCostText = AddPurchase(roll).text;
  AddImage(roll.face, "icons/reroll", {.at = {IconX, 0}, .size = IconSize});
  controls.rollButton = roll.button;

  const Key play = AddKey(stage, {"Play", "ui/buttonGreen", {ColumnX, LowerRowY}, Large, {110, -20}});
  AddImage(play.face, "icons/play", {.at = {IconX + 10, 0}, .size = {150, 150}});
  AddLabel(play.face, "Play", 116, {.at = {TextX, 0}, .size = {330, 130}});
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
