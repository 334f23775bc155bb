/*
 * Puts a SlotMachineController on stage.machine and hands it the reels, the desk, the energy
 * offer, the auto-spin popup and the jackpot effects. The reels must exist beforehand, as their
 * references are copied in from ReelsSection. The offer and the banner hang on stage.hud and the
 * popup on stage.overlay, so they do not take on the scale given to stage.machine. Helpers either
 * write to the machine directly or return a controller for BuildSlotMachine to store.
 */
#include "content/scenes/SlotMachineSection.h"

#include "content/kit/SceneKit.h"
#include "content/kit/UiKit.h"
#include "content/scenes/ControlDesk.h"
#include "content/scenes/ReelsSection.h"
#include "game/board/AutoSpinTutorialController.h"
#include "game/board/SlotMachineEffects.h"

namespace content {
namespace {

void BuildEnergyOffer(const Stage& stage, SlotMachineController& machine) {
  // Above the jackpot banner.
  RectTransform& home = AddRect(stage.hud, "EnergyOffer", {.at = {140, 1020}, .anchor = Anchor::Left});
  // Waits at OfferHiddenX, measured from `home`, which stays fixed to the left edge. Sliding it in
  // therefore means changing the button's x alone.
  Button& button = AddButton(home, "EnergyOfferButton", "ui/buttonPurple",
                             {.at = {SlotMachineController::OfferHiddenX, 0}, .size = {240, 270}});
  button.interactable = false;
  AddImage(button, "icons/energy", {.at = {0, 48}, .size = {150, 150}});
  AddLabel(button, fmt::format("+{}", SlotMachineController::OfferedEnergy), 80, {.at = {0, -58}, .size = {200, 96}});
  AddImage(button, "icons/video", {.at = {-24, -10}, .size = {110, 110}, .anchor = Anchor::TopRight});

  // A sibling of the button, not its child, so it stays put when the button moves away. The glow
  // plays on being enabled, which means that switching the reward on is enough to start it.
  RectTransform& reward = AddRect(home, "Reward", {});
  AddEffect(reward, "ui/energyGlow").playsWhenEnabled = true;
  AddImage(reward, "icons/energy", {.size = {220, 220}});
  machine.energyRvButton = button;
  machine.spinEnergyRvEffect = Hidden(reward);
}

// Children are added from back to front: rays, sparks and coins, stars, medal, title, and the
// title's own effect over everything.
SlotTextEffect& BuildJackpotBanner(const Stage& stage) {
  constexpr Vec2 TitleAt{0, 110};
  constexpr Vec2 MedalAt{0, 560};

  RectTransform& rect = AddRect(stage.hud, "JackpotBanner", {});
  auto& banner = rect.GetObject().AddComponent<SlotTextEffect>();
  banner.glowImage = AddImage(rect, "ui/glowRays", {.at = MedalAt, .size = {1400, 1400}}, Paint("goldLight"));
  for (const char* effect : {"ui/jackpotSparks", "ui/jackpotCoins"}) {
    // Hidden one by one, so that either effect can be switched on without the other.
    banner.jackpotParticles.emplace_back(Hidden(AddEffect(rect, effect, {TitleAt, 0})));
  }
  banner.starParticle = AddEffect(rect, "ui/jackpotStars", {TitleAt, 0});

  // The position in the list counts: big is 0, mega 1, double 2. The list holds pointers to the
  // loaded sprites, not copies.
  for (const char* medal : {"machine/jackpotBig", "machine/jackpotMega", "machine/jackpotDouble"}) {
    banner.sprites.push_back(&Load<Sprite>(medal));
  }
  banner.specialityImage = AddImage(rect, "machine/jackpotBig", {.at = MedalAt, .size = {560, 560}});
  banner.jackpotImage = AddImage(rect, "machine/jackpotTitle", {.at = TitleAt, .size = {1450, 440}});
  // A material of its own, so that changes to the title touch no other image.
  banner.jackpotImage->material = std::make_shared<Material>(Material{.alphaIsOpacity = true});
  banner.titleParticle = AddEffect(rect, "ui/jackpotTitle", {TitleAt, 0});
  return banner;
}

AutoSpinTutorialController& BuildAutoSpinPopup(const Stage& stage) {
  RectTransform& rect = AddRect(stage.overlay, "AutoSpinPopup", Stretch());
  auto& popup = rect.GetObject().AddComponent<AutoSpinTutorialController>();
  popup.bg = AddBackdrop(rect, Paint("nightDark").WithAlpha(0));
  // The button sits on the backdrop, so a tap anywhere on it will do. It starts disabled, and
  // shows no press because the whole screen would react.
  popup.okButton = popup.bg->GetObject().AddComponent<Button>();
  popup.okButton->interactable = false;
  popup.okButton->showsPress = false;

  Image& card = AddImage(rect, "ui/panel", {.size = {1440, 1500}});
  AddImage(card, "ui/autoSpin", {.at = {0, 190}, .size = {1085, 840}});
  AddParagraph(card, "Hold the Spin button and let go: the reels keep spinning. Tap it again to stop.", 76,
               {.at = {0, -430}, .size = {1160, 320}});
  popup.info = card.GetRect();

  Image& ribbon = AddImage(rect, "ui/ribbon", {.at = {0, 770}, .size = {1300, 260}}, Paint("red"));
  AddLabel(ribbon, "Auto spin!", 120, {.at = {0, 22}, .size = {900, 160}});
  popup.title = ribbon.GetRect();
  popup.text = AddLabel(rect, "Tap to continue", 90, {.at = {0, -920}, .size = {1200, 130}}).GetRect();

  // Title, card and prompt start at nothing, separately, so that they can appear one after
  // another. The backdrop is left out, being transparent already.
  for (const Ref<RectTransform>& part : {popup.title, popup.info, popup.text}) part->SetLocalScale(0);
  return Hidden(popup);
}

}  // namespace

// `reels` holds references, and the machine links to the same objects, so the struct itself need
// not outlive this call.
SlotMachineController& BuildSlotMachine(const Stage& stage, const ReelsSection& reels) {
  stage.machine.SetLocalScale(SlotMachineController::BoardScale);
  auto& machine = stage.machine.GetObject().AddComponent<SlotMachineController>();
  machine.items = &Load<ItemsScriptable>(ItemsScriptable::Path);
  machine.spinController = reels.spinController;
  machine.secondFrame = reels.secondFrame;
  machine.secondFrameMask = reels.secondFrameMask;
  machine.secondFrameGlass = reels.secondFrameGlass;
  machine.slotMachineBgRect = stage.cabinet;
  // Passes the machine on half filled: these helpers write their own fields and need none of the
  // others.
  BuildControlDesk(stage, machine);
  BuildEnergyOffer(stage, machine);
  machine.autoSpinTutorialController = BuildAutoSpinPopup(stage);

  auto& effects = stage.machine.GetObject().AddComponent<SlotMachineEffects>();
  effects.targetColors = {White, Paint("gold"), Paint("blue"), Paint("pink")};
  // The effects component reaches the banner through this link, and the machine in turn reaches
  // the effects.
  effects.slotTextEffect = BuildJackpotBanner(stage);
  machine.slotMachineEffects = effects;
  return machine;
}

}  // namespace content
