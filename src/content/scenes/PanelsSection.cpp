/*
 * Builds the settings, fail and success panels on stage.overlay, and last the full-screen image
 * for level changes, which must cover them all. The panels share one pattern: an active root with
 * the controller, a hidden clear backdrop, and a closed body from AddPanel. The two end panels get
 * theirs through the AddEndPanel template and then add their own text and buttons. Every
 * controller ends up in the UIController.
 */
#include "content/kit/SceneKit.h"
#include "content/kit/UiKit.h"
#include "content/scenes/HudSection.h"
#include "game/hud/EndPanelUI.h"
#include "game/hud/SettingsMenuUI.h"

namespace content {
namespace {

Color Dimmed() { return Paint("nightDark").WithAlpha(0.82f); }

// Closed: switched off, and at scale 0.
RectTransform& AddPanel(RectTransform& root, const char* title, const char* ribbonColor, Vec2 size) {
  // Opening takes two steps, switching on and scaling up; with one of them missing the panel stays
  // unseen.
  Image& body = Hidden(AddImage(root, "ui/panel", {.size = size}));
  body.GetTransform().SetLocalScale(0);
  Image& ribbon =
      AddImage(body, "ui/ribbon", {.at = {0, -30}, .size = {1260, 270}, .anchor = Anchor::Top}, Paint(ribbonColor));
  AddLabel(ribbon, title, 124, {.at = {0, 24}, .size = {900, 160}});
  return body.GetRect();
}

// `y` runs from the panel's bottom edge to the button's middle. At 240 high, buttons at 280 and
// 560 are 40 apart. The caption doubles as the object's name.
Button& AddWideButton(RectTransform& panel, const char* caption, const char* sprite, const char* icon, float y) {
  Button& button = AddButton(panel, caption, sprite, {.at = {0, y}, .size = {940, 240}, .anchor = Anchor::Bottom});
  AddImage(button, icon, {.at = {-330, 10}, .size = {150, 150}});
  AddLabel(button, caption, 104, {.at = {70, 10}, .size = {620, 140}});
  return button;
}

// Works for any Panel with the fields fadeBackground, fadeColor and failPanel; the success panel
// keeps its body in failPanel as well. The title names the root and fills the ribbon. `confetti`,
// if given, is where the effect's reference is written.
template <class Panel>
Panel& AddEndPanel(const Stage& stage, const char* title, const char* ribbonColor, const char* emblem, float height,
                   Ref<ParticleSystem>* confetti = nullptr) {
  RectTransform& root = AddRect(stage.overlay, title, Stretch());
  auto& panel = root.GetObject().AddComponent<Panel>();
  panel.fadeBackground = Hidden(AddBackdrop(root, Clear));
  panel.fadeColor = Dimmed();
  if (confetti != nullptr) *confetti = AddEffect(root, "ui/confetti");  // Behind the panel, which must stay legible.
  panel.failPanel = AddPanel(root, title, ribbonColor, {1440, height});
  // Rays first, then the emblem, so that they shine from behind it. Both hang from the top edge,
  // and their offsets move them with the panel's height.
  AddImage(*panel.failPanel, "ui/glowRays", {.at = {0, -500}, .size = {1150, 760}, .anchor = Anchor::Top},
           Paint("orangeLight"));
  AddImage(*panel.failPanel, emblem,
           {.at = {0, -480}, .size = Load<Sprite>(emblem).size * 1.15f, .anchor = Anchor::Top});
  return panel;
}

void BuildFailPanel(const Stage& stage, UIController& hud) {
  auto& panel = AddEndPanel<FailPanelUI>(stage, "The wall fell!", "red", "ui/defeat", 1760);
  AddParagraph(*panel.failPanel, "Watch an ad to rebuild the wall and fight on.", 76,
               {.at = {0, 815}, .size = {1080, 200}, .anchor = Anchor::Bottom});
  panel.reviveButton = AddWideButton(*panel.failPanel, "Revive", "ui/buttonGreen", "icons/video", 560);
  panel.tryAgainButton = AddWideButton(*panel.failPanel, "Try again", "ui/buttonOrange", "icons/restart", 280);
  hud.failPanel = panel;
  // The HUD's pushBackIcon is the revive button's own rect, not a picture on the desk.
  hud.pushBackIcon = panel.reviveButton->GetRect();
}

void BuildSuccessPanel(const Stage& stage, UIController& hud) {
  // The confetti goes straight into the HUD's field, since AddEndPanel writes through the pointer.
  auto& panel = AddEndPanel<SuccessPanelUI>(stage, "Victory!", "green", "ui/victory", 1600, &hud.confetti);
  AddParagraph(*panel.failPanel, "Chapter progress", 76,
               {.at = {0, 670}, .size = {1000, 100}, .anchor = Anchor::Bottom});
  // Spans 485 to 595 from the bottom; the button below it ends at 400.
  Image& bar = AddImage(*panel.failPanel, "ui/barBack", {.at = {0, 540}, .size = {940, 110}, .anchor = Anchor::Bottom});
  panel.chapterFillImage = AddImage(bar, "ui/barFill", Stretch({10, 10}), Paint("gold"));
  AddImage(bar, "ui/star", {.size = {170, 170}, .anchor = Anchor::Right});
  panel.nextLevelButton = AddWideButton(*panel.failPanel, "Next level", "ui/buttonGreen", "icons/arrowRight", 280);
  hud.winPanel = panel;
}

// The parts of one row of the settings, returned together so that the caller can copy them into
// the menu's separate fields.
struct Switch {
  Button& button;
  RectTransform& handle;
  Image& onIcon;
  Image& offIcon;
};

// `icon` is a stem: "icons/sound" loads "icons/soundOn" and "icons/soundOff". The two pictures lie
// in exactly the same place, and neither is hidden here.
Switch AddSwitch(RectTransform& panel, const char* caption, const std::string& icon, float y) {
  Label& label = AddParagraph(panel, caption, 92, {.at = {-130, y}, .size = {480, 130}});
  label.align = TextAlign::Left;
  Button& button = AddButton(panel, caption, "ui/switchTrack", {.at = {380, y}, .size = {400, 170}});
  const Place iconPlace{.at = {-490, y}, .size = {180, 180}};
  // A braced list is evaluated from left to right, so the knob is created first, then the on icon,
  // then the off icon. The order must also match the fields of Switch.
  return {button, AddImage(button, "ui/switchKnob", {.size = {190, 190}}).GetRect(),
          AddImage(panel, icon + "On", iconPlace), AddImage(panel, icon + "Off", iconPlace)};
}

void BuildSettings(const Stage& stage, UIController& hud) {
  RectTransform& root = AddRect(stage.overlay, "SettingsMenu", Stretch());
  auto& menu = root.GetObject().AddComponent<SettingsMenuUI>();
  menu.fadebackgroundImage = Hidden(AddBackdrop(root, Clear));
  menu.fadeBackgroundColor = Dimmed();
  // The menu holds both colours and applies them itself; nothing is tinted here.
  menu.settingMenuActiveColor = Paint("green");
  menu.settingMenuDeactiveColor = Paint("iron");
  RectTransform& panel = AddPanel(root, "Settings", "blue", {1440, 1240});
  menu.settingMenuPanel = panel;

  const Switch sound = AddSwitch(panel, "Sound", "icons/sound", 250);
  menu.settingMenuSoundButton = sound.button;
  menu.settingSoundButtonHandle = sound.handle;
  menu.soundOnImage = sound.onIcon;
  menu.soundOffImage = sound.offIcon;
  // 260 below the sound row, which clears icons 180 high.
  const Switch haptics = AddSwitch(panel, "Vibration", "icons/haptic", -10);
  menu.settingMenuHapticButton = haptics.button;
  menu.settingHapticButtonHandle = haptics.handle;
  menu.hapticOnImage = haptics.onIcon;
  menu.hapticOffImage = haptics.offIcon;

  menu.settingMenuCloseButton = AddWideButton(panel, "Close", "ui/buttonOrange", "icons/close", 280);
  hud.settingsMenu = menu;
}

}  // namespace

void BuildPanels(const Stage& stage, UIController& hud) {
  BuildSettings(stage, hud);
  BuildFailPanel(stage, hud);
  BuildSuccessPanel(stage, hud);

  hud.levelTransactionColor = Paint("nightDark");
  // Added last to lie in front of every panel. Unlike their backdrops it is neither hidden nor
  // clear, so the scene begins behind this colour until something fades it.
  hud.levelTransactionImage = AddBackdrop(stage.overlay, hud.levelTransactionColor);
}

}  // namespace content
