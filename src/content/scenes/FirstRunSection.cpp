/*
 * Builds a new player's two overlays and hands back their controllers, which the caller stores.
 * Each overlay is a full-size root, switched off, that carries its controller and a clear
 * backdrop. The how-to-play cards come from a table, while the frame lesson reaches out of its
 * root to the pay row and the gauges.
 */
#include "content/scenes/FirstRunSection.h"

#include "content/kit/UiKit.h"

namespace content {
namespace {

struct Card {
  const char* picture;
  const char* title;
  const char* text;
};

// Shown from top to bottom in this order; the numbers are part of the titles, so reordering means
// retitling.
constexpr Card Cards[] = {
    {"ui/howTo1", "1. Load", "Drag weapons into the slot machine."},
    {"ui/howTo2", "2. Merge", "Drop an item on its twin to make it stronger."},
    {"ui/howTo3", "3. Spin", "The framed row attacks. Three of a kind is a jackpot!"},
};

}  // namespace

HowtoPlayUI& BuildHowToPlay(const Stage& stage) {
  RectTransform& root = Hidden(AddRect(stage.overlay, "HowToPlay", Stretch()));
  auto& overlay = root.GetObject().AddComponent<HowtoPlayUI>();
  overlay.fadeBackgroundImage = AddBackdrop(root, Clear);
  overlay.fadeColor = Paint("night");

  Label& title = AddLabel(root, "How to play", 170, {.at = {0, 900}, .size = {1400, 200}});
  title.color = Paint("gold");
  // Scales the logo to a width of 1050 and keeps its proportions: a sprite of 2100 x 800 would
  // become 1050 x 400.
  AddImage(title, "ui/logo",
           {.at = {0, 370}, .size = Load<Sprite>("ui/logo").size * (1050 / Load<Sprite>("ui/logo").size.x)});
  overlay.howToPlayText = title;

  // The middles fall at 440, -210 and -860. Plates 600 high at steps of 650 leave gaps of 50, and
  // a fourth would run into the line at -1360.
  float y = 440;
  for (const Card& card : Cards) {
    Image& plate = AddImage(root, "ui/card", {.at = {0, y}, .size = {1620, 600}});
    AddImage(plate, card.picture, {.at = {-440, 6}});
    Label& heading = AddLabel(plate, card.title, 124, {.at = {345, 160}, .size = {820, 150}});
    heading.color = Paint("orange");
    AddParagraph(plate, card.text, 80, {.at = {345, -80}, .size = {820, 300}});
    // Steps and groups grow together, so the same index in both lists means the same card.
    overlay.howToPlaySteps.emplace_back(plate.GetRect());
    overlay.groups.emplace_back(plate.GetObject().AddComponent<CanvasGroup>());
    y -= 650;
  }
  overlay.tapToStartText = AddLabel(root, "Tap to start", 130, {.at = {0, -1360}, .size = {1200, 170}});
  return overlay;
}

FrameAndHealthBarTutorial& BuildFrameLesson(const Stage& stage, RectTransform& payRow) {
  RectTransform& root = Hidden(AddRect(stage.overlay, "FrameLesson", Stretch()));
  auto& overlay = root.GetObject().AddComponent<FrameAndHealthBarTutorial>();
  AddBackdrop(root, Clear);
  // Hangs from the pay row and not from the root, so it keeps to that row and is not switched off
  // with the overlay. Hence the alpha of 0. The negative margins let it reach 70 beyond the row on
  // every side.
  overlay.frame = AddImage(payRow, "machine/spotlight", Stretch({-70, -70}), White.WithAlpha(0));
  overlay.healthBar = stage.gauges;
  // Over the tray, which is empty just then.
  overlay.text = AddLabel(root, "Tap to continue", 120, {.at = {0, -975}, .size = {1300, 160}}).GetTransform();
  overlay.text->SetLocalScale(0);
  return overlay;
}

}  // namespace content
