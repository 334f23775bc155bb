#include "content/scenes/ReelsSection.h"

#include "content/kit/UiKit.h"
#include "content/templates/ItemTemplates.h"

namespace content {
namespace {

constexpr Vec2 CellSize{265, 220};
// From the cabinet's edges to the window. It is narrower than the picture's, to hide the first closed column.
constexpr Vec2 WindowMargin{110, 84};
// The centre of the bottom left cell, from the window's bottom left.
constexpr Vec2 FirstCell{135, 116};
// The placeholders wait a whole column above the slots, so the reels roll downwards.
constexpr float ReelStep = CellSize.y * RunLimits::Rows;

float ColumnX(int column) { return FirstCell.x + CellSize.x * static_cast<float>(column); }
float RowY(int row) { return FirstCell.y + CellSize.y * static_cast<float>(RunLimits::Rows - 1 - row); }

BoxCollider& AddCollider(const RectTransform& rect, std::string_view tag, float depth) {
  rect.GetObject().tag = tag;
  auto& collider = rect.GetObject().AddComponent<BoxCollider>();
  collider.size = {rect.Size(), 1};
  collider.center = {0, 0, depth};
  return collider;
}

// As wide as its parent.
RectTransform& AddBar(RectTransform& parent, std::string name, float anchorY, float y, float height) {
  RectTransform& bar = AddRect(parent, std::move(name), {.at = {0, y}, .size = {0, height}});
  bar.SetAnchors({0, anchorY}, {1, anchorY});
  return bar;
}

// Over row 2, hung from the line between rows 1 and 2.
RectTransform& AddPayBand(RectTransform& window, std::string name) {
  RectTransform& line = AddBar(window, "PayLine", 0, RowY(2) + CellSize.y / 2, 0);
  return AddBar(line, std::move(name), 0.5f, -CellSize.y / 2, CellSize.y);
}

void AddStrips(RectTransform& window) {
  for (int column = 0; column < RunLimits::Columns; ++column) {
    Image& strip = AddImage(window, "machine/reel", {.at = {ColumnX(column), 0}, .size = {250, 0}});
    strip.GetRect().SetAnchors({0, 0}, {0, 1});
  }
}

RectTransform& AddShade(RectTransform& window) {
  constexpr float Height = 2.5f * CellSize.y;
  RectTransform& band = AddPayBand(window, "SecondFrameMask");
  const Color shade = Paint("wood").WithAlpha(0.48f);
  AddImage(AddBar(band, "Above", 1, Height / 2, Height), "ui/solid", Stretch(), shade);
  AddImage(AddBar(band, "Below", 0, -Height / 2, Height), "ui/solid", Stretch(), shade);
  return band;
}

RectTransform& AddPayFrame(RectTransform& front) {
  RectTransform& band = AddPayBand(front, "SecondFrame");
  AddImage(band, "machine/payFrame", Stretch({-34, -18}));
  // A pair for the lowest row of the band and a pair for the highest: they part as it opens.
  for (const float side : {0.0f, 1.0f}) {
    for (const float end : {0.0f, 1.0f}) {
      const Vec2 at{Lerp(-68.0f, 68.0f, side), Lerp(CellSize.y, -CellSize.y, end) / 2};
      const Image& arrow = AddImage(band, "machine/payArrow", {.at = at, .anchor = {side, end}});
      arrow.GetTransform().SetLocalRotation(Euler({0, 0, 180 * side}));
    }
  }
  return band;
}

// What stands above, behind and under the body, and widens with it.
void AddFittings(const Stage& stage) {
  AddImage(stage.gauges, "machine/headboard", {.at = {0, -6}});
  AddImage(stage.cabinet, "ui/dropShadow", Stretch({-84, -20}, {12, -50}));
  AddImage(AddBar(stage.cabinet, "Plinth", 0, 30, 190), "machine/plinth", Stretch({-84, 0}));
}

SlotController& AddSlot(const Component& column, int row) {
  RectTransform& cell = AddRect(column, "Slot", {.at = {0, RowY(row)}, .size = CellSize});
  BoxCollider& collider = AddCollider(cell, BoardTag::Slot, 2 * static_cast<float>(row));
  // A new player puts the finger where the tutorial's hand points, and so holds the item a row too high. The lower
  // slots therefore reach up behind their neighbour, which only the tutorial closes on its own.
  if (row >= 2) {
    collider.size.y += CellSize.y;
    collider.center.y += CellSize.y / 2;
  }
  auto& slot = cell.GetObject().AddComponent<SlotController>();
  slot.emptySlotVisual =
      AddImage(cell, "machine/slotEmpty", {.size = {190, 171}}, White.WithAlpha(SlotController::MarkerAlpha));
  slot.highLightVisual = AddImage(cell, "machine/slotHighlight", {}, Paint("green").WithAlpha(0));
  return slot;
}

ColumnController& AddColumn(RectTransform& window, int index) {
  RectTransform& rect = AddRect(window, "Column", {.at = {ColumnX(index), 0}, .anchor = Anchor::BottomLeft});
  auto& column = rect.GetObject().AddComponent<ColumnController>();
  // From the bottom, so that each row gets the pointer before the one that reaches up behind it.
  for (int row = RunLimits::Rows - 1; row >= 0; --row) {
    SlotController& slot = AddSlot(column, row);
    column.actualSlots.emplace(column.actualSlots.begin(), slot);
    column.actualSlotsRect.emplace(column.actualSlotsRect.begin(), RectTransform::Of(slot));

    RectTransform& placeholder = AddRect(rect, "Placeholder", {.at = {0, RowY(row) + ReelStep}, .size = ItemIconSize});
    column.placeHolderSotsRect.emplace(column.placeHolderSotsRect.begin(), placeholder);
    column.placeHolderSlotImages.emplace(column.placeHolderSlotImages.begin(),
                                         placeholder.GetObject().AddComponent<Image>());
  }
  return column;
}

}  // namespace

ReelsSection BuildReels(const Stage& stage, ItemSpawnController& tray) {
  AddFittings(stage);
  const Image& body = AddImage(stage.cabinet, "machine/body", Stretch());
  AddCollider(body.GetRect(), BoardTag::SlotBackGround, 10);

  RectTransform& window = AddRect(stage.cabinet, "Window", Stretch(WindowMargin));
  window.GetObject().AddComponent<RectMask>();
  AddStrips(window);
  RectTransform& shade = AddShade(window);

  auto& spin = window.GetObject().AddComponent<SpinController>();
  spin.itemPrefab = BoardItemTemplate();
  spin.itemSpawnController = tray;
  for (int column = 0; column < RunLimits::Columns; ++column) spin.columns.emplace_back(AddColumn(window, column));

  RectTransform& front = AddRect(stage.cabinet, "Front", Stretch(WindowMargin));
  Image& glass = AddImage(front, "machine/glass", Stretch(), White.WithAlpha(0));
  return {
      .spinController = spin, .secondFrame = AddPayFrame(front), .secondFrameMask = shade, .secondFrameGlass = glass};
}

}  // namespace content
