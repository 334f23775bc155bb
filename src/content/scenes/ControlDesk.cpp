/*
 * Fills the desk with pictures, labels and buttons, and stores references to them in the
 * SlotMachineController, which is changed in place. The desk's backing goes in first because later
 * children are drawn in front. Spin button, energy panel and skill buttons follow, and
 * BuildControlDesk itself wires the two skills from the pair of references that AddSkillButton
 * returns. Nothing here reacts to a tap: the parts get their starting state, and the controllers
 * that receive them take over from there.
 */
#include "content/scenes/ControlDesk.h"

#include "content/kit/UiKit.h"
#include "game/board/EnergyRate.h"
#include "game/board/SpinButtonAnimation.h"
#include "game/board/SpinButtonHoldController.h"

namespace content {
namespace {

constexpr float TopY = 30;   // The middle of the desk's top; its front edge lies below.
constexpr float SpinY = 58;  // Higher, to leave room for its hint.

// Button and socket start with no width, and unfold over the emblem when a battle begins.
void BuildSpinButton(const RectTransform& deck, SlotMachineController& machine) {
  AddImage(deck, "machine/emblem", {.at = {0, TopY}});
  // The width is divided by SocketScaleX, so that the socket measures 540 once its x scale reaches
  // that value. With a scale of 2, for instance, the picture would be 270 wide.
  Image& socket = AddImage(deck, "machine/spinBase",
                           {.at = {0, SpinY - 6}, .size = {540 / SlotMachineController::SocketScaleX, 226}});
  // Zero in x alone: y is already full size, so the socket opens sideways. The button's rect below
  // starts in the same way.
  socket.GetTransform().SetLocalScale({0, 1, 1});
  machine.spinButtonBgTransform = socket.GetTransform();

  RectTransform& rect = AddRect(deck, "SpinButton", {.at = {0, SpinY}, .size = {600, 300}});
  rect.SetLocalScale({0, 1, 1});
  GameObject& object = rect.GetObject();
  object.AddComponent<Image>().blocksPointer = true;  // Unseen, and larger than the cap: it is tapped without looking.
  auto& button = object.AddComponent<Button>();
  button.showsPress = false;
  // Refuses taps until other code switches it on through machine.spinButton.
  button.interactable = false;
  machine.spinButton = button;

  // Added before the pictures, because they take their starting positions and sizes from its
  // fields. Layout and animation thus begin from the same numbers; change them there and not here.
  auto& animation = object.AddComponent<SpinButtonAnimation>();
  Image& side = AddImage(rect, "machine/spinDown",
                         {.at = animation.buttonDownStartPosition, .size = animation.buttonDownStartSize});
  Image& cap = AddImage(rect, "machine/spinUp", {.at = animation.buttonUpStartPosition});
  // Side and cap hold one and the same Material, so a change made to it through either shows on
  // both. Giving them one each would let them drift apart.
  side.material = cap.material = std::make_shared<Material>();
  Label& caption = AddLabel(rect, "Spin", 104, {.at = animation.textStartPosition, .size = {400, 130}});
  // A child of the button's rect, so it too is folded to no width at first. The machine gets its
  // object, the pill together with the caption, and can switch both at once.
  Image& hint = AddImage(rect, "ui/pill", {.at = {0, -138}, .size = {440, 80}});
  AddLabel(hint, "Hold for auto", 50, Stretch({24, 8}));
  machine.holdForAutoSpinText = hint.GetObject();

  animation.buttonDown = side;
  animation.buttonUp = cap;
  animation.spinText = caption.GetRect();
  machine.spinButtonAnimation = animation;

  auto& hold = object.AddComponent<SpinButtonHoldController>();
  hold.buttonDown = side;
  hold.autoSpinColor = Paint("greenLight");
  hold.manualColor = Paint("goldLight");
  hold.spinButton = object;
  hold.spinText = caption;
  machine.spinButtonAutoHold = hold;
}

// Both references point into the scene, which owns the objects; this pair just carries them to the
// caller.
struct SkillButton {
  Button& button;
  RectTransform& icon;
};

// The colour tints the button's own image and leaves icon and price alone. The cost is turned into
// text once, here, so the callers pass the machine's own cost constants to keep the two in step.
SkillButton AddSkillButton(const RectTransform& deck, std::string name, float x, std::string_view icon, Color color,
                           int cost) {
  Button& button = AddButton(deck, std::move(name), "machine/skillButton", {.at = {x, TopY + 12}});
  button.targetImage->color = color;
  Image& picture = AddImage(button, icon, {.at = {0, 12}, .size = {150, 150}});
  Image& price = AddImage(button, "ui/pill", {.at = {0, -120}, .size = {170, 88}});
  price.blocksPointer = true;
  AddImage(price, "icons/energy", {.at = {-32, 0}, .size = {72, 72}});
  AddLabel(price, std::to_string(cost), 64, {.at = {30, 0}, .size = {70, 80}});
  return {button, picture.GetRect()};
}

void BuildEnergyPanel(const RectTransform& deck, SlotMachineController& machine) {
  RectTransform& panel = AddRect(deck, "Energy", {.at = {-575, TopY}, .size = {500, 220}});
  Image& bar = AddImage(panel, "ui/barBack", {.at = {30, 24}, .size = {420, 130}});
  Image& fill = AddImage(bar, "ui/barFill", Stretch({10, 10}), Paint("blue"));
  // Agrees with the "0" written on the bar below.
  fill.SetFillAmount(0);
  machine.spinEnergyTransform = panel;
  machine.spinEnergyFill = fill;
  machine.spinEnergyText = AddLabel(bar, "0", 96, {.at = {16, 0}, .size = {240, 120}});
  machine.spinEnergyIcon = AddImage(panel, "icons/energy", {.at = {-196, 20}, .size = {190, 190}}).GetTransform();
  // The first text comes from ChargeRateText, as for any other rate, so the wording is kept in one
  // place.
  machine.spinEnergyMultiplierText = AddLabel(panel, ChargeRateText(1), 54, {.at = {46, -72}, .size = {300, 64}});
}

}  // namespace

void BuildControlDesk(const Stage& stage, SlotMachineController& machine) {
  AddImage(stage.deck, "machine/deck", Stretch());
  BuildSpinButton(stage.deck, machine);
  BuildEnergyPanel(stage.deck, machine);

  const SkillButton slow = AddSkillButton(stage.deck, "SlowDownButton", 435, "icons/snowflake", Paint("blue"),
                                          SlotMachineController::SlowDownCost);
  machine.slowDownButton = slow.button;
  machine.slowIcon = slow.icon;
  const SkillButton wind = AddSkillButton(stage.deck, "PushBackButton", 700, "icons/wind", Paint("green"),
                                          SlotMachineController::PushBackCost);
  machine.pushBackButton = wind.button;
  machine.pushbackIcon = wind.icon;
}

}  // namespace content
