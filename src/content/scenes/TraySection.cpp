#include "content/scenes/TraySection.h"

#include "content/kit/UiKit.h"
#include "content/templates/ItemTemplates.h"

namespace content {

TraySection BuildTray(const Stage& stage) {
  constexpr float RowScale = 0.86f;  // The tray enlarges its items so much that a long row would overlap.

  AddImage(stage.shelf, "machine/board", Stretch());

  // Beside the shelf and not on it: a held item hangs under the tray, and must pass in front of the shelf's buttons.
  RectTransform& row =
      AddRect(stage.boardPanel, "Tray", {.at = {0, -214}, .size = Vec2(1620, 400) / RowScale, .anchor = Anchor::Top});
  row.SetLocalScale(RowScale);
  auto& tray = row.GetObject().AddComponent<ItemSpawnController>();
  RectTransform& rim = AddRect(row, "Rim", {.size = {1740, 400}});
  rim.SetLocalScale(1 / RowScale);
  AddImage(rim, "machine/tray", Stretch());
  tray.secondFrame = AddImage(rim, "machine/trayFrame", Stretch());
  tray.baseItemPrefab = BoardItemTemplate();
  return {tray};
}

}  // namespace content
