/*
 * Builds the health and shield bars at opposite ends of the parent and hands their parts to the
 * player controller, which works them from then on. Both come from one helper and differ only in
 * name, icon, colour, side and width. Health also gets an infinity sign, which starts hidden.
 */
#include "content/kit/UiKit.h"
#include "content/scenes/Wall.h"

namespace content {
namespace {

// Lives only while the gauges are being wired: the player keeps the parts, not this struct.
struct Gauge {
  RectTransform& rect;
  Image& fill;
  Image& glow;
  Image& icon;
  Label& number;
};

// A bar with its icon over the left end.
Gauge AddGauge(RectTransform& parent, std::string name, std::string_view icon, Color color, Vec2 side, float width) {
  constexpr Vec2 IconAt{66, 0};
  RectTransform& rect = AddRect(parent, std::move(name), {.size = {width, 130}, .anchor = side, .pivot = side});
  const Image& trough = AddImage(rect, "ui/barBack", Stretch({35, 15}, {35, 0}));
  // The glow starts at zero alpha, and is created before the icon so that it lies behind it.
  return {
      .rect = rect,
      .fill = AddImage(trough, "ui/barFill", Stretch(Vec2(10)), color),
      .glow =
          AddImage(rect, "ui/glowSoft", {.at = IconAt, .size = Vec2(300), .anchor = Anchor::Left}, color.WithAlpha(0)),
      .icon = AddImage(rect, icon, {.at = IconAt, .size = Vec2(136), .anchor = Anchor::Left}),
      .number = AddLabel(trough, "0", 72, Stretch({50, 0}, {16, 0})),
  };
}

}  // namespace

RectTransform& BuildWallGauges(RectTransform& parent, PlayerController& player) {
  const Gauge health = AddGauge(parent, "Health", "icons/heart", Paint("green"), Anchor::Left, 500);
  player.healthFillImage = health.fill;
  player.healthGlow = health.glow;
  player.healthIcon = health.icon;
  player.healthText = health.number;
  Image& infinity = AddImage(health.fill, "icons/infinity", {.at = {16, 0}});
  // Makes the sign 140 wide whatever the size of its sprite: one of 280 would be scaled by 0.5.
  infinity.GetTransform().SetLocalScale(140 / infinity.sprite->size.x);
  player.infinitySymbol = Hidden(infinity).GetObject();

  const Gauge shield = AddGauge(parent, "Shield", "icons/shield", Paint("blue"), Anchor::Right, 360);
  player.armorFillImage = shield.fill;
  player.armorGlow = shield.glow;
  player.armorIcon = shield.icon;
  player.shieldText = shield.number;
  return health.rect;
}

}  // namespace content
