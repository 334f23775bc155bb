/*
 * Lays out the purse, level, wave bar and settings button along the top, and records them in a
 * UIController placed on stage.hud itself. The coin animator is built after the plates, so its
 * coin and chest icons lie on top of them. Texts start empty and are filled through the
 * controller.
 */
#include "content/scenes/HudSection.h"

#include "content/kit/UiKit.h"
#include "content/scenes/CoinSection.h"
#include "game/hud/WaveProgressUI.h"

namespace content {
namespace {

void BuildWaveBar(const Stage& stage, UIController& hud) {
  Image& back = AddImage(stage.hud, "ui/barBack", {.at = {0, -178}, .size = {680, 88}, .anchor = Anchor::Top});
  auto& bar = back.GetObject().AddComponent<WaveProgressUI>();
  // The track is inset by 10 on each side, which leaves the bar's border visible around the fill.
  auto& slider = AddRect(back, "Track", Stretch({10, 10})).GetObject().AddComponent<Slider>();
  slider.fillRect = AddImage(slider, "ui/barFill", Stretch(), Paint("orange")).GetRect();
  bar.progressFillBar = slider;
  // Shares its centre with the chest icon that the coin section adds at x 360, 178 below the top.
  // Move one and the other must follow.
  bar.glowImage = Hidden(AddImage(back, "ui/glowRays", {.at = {360, 0}, .size = {330, 330}}, Paint("goldLight")));
  AddImage(back, "icons/skull", {.at = {-340, 0}, .size = {116, 116}});
  hud.waveText = AddLabel(back, "", 60, Stretch({80, 8}));
  hud.waveProgressUI = bar;
}

}  // namespace

UIController& BuildHud(const Stage& stage) {
  auto& hud = stage.hud.GetObject().AddComponent<UIController>();

  Image& purse = AddImage(stage.hud, "ui/pill", {.at = {270, -110}, .size = {340, 116}, .anchor = Anchor::TopLeft});
  hud.currencyText = AddLabel(purse, "", 82, {.at = {42, 0}, .size = {220, 100}});
  hud.levelText = AddLabel(stage.hud, "", 96, {.at = {0, -76}, .size = {700, 110}, .anchor = Anchor::Top});
  BuildWaveBar(stage, hud);

  hud.settingsButton = AddButton(stage.hud, "Settings", "ui/buttonBlue",
                                 {.at = {-125, -120}, .size = {170, 170}, .anchor = Anchor::TopRight});
  AddImage(*hud.settingsButton, "icons/gear", {.at = {0, 8}, .size = {124, 124}});

  hud.coinAnimator = BuildCoinAnimator(stage);
  // The chest belongs to the coin section but the wave bar uses it too, so it is linked here, once
  // both exist.
  hud.waveProgressUI->chestImage = hud.coinAnimator->progessChestImage;
  return hud;
}

}  // namespace content
