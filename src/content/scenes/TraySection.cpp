#include "content/scenes/TraySection.h"

#include "content/kit/UiKit.h"
#include "content/templates/ItemTemplates.h"

namespace content {

TraySection BuildTray(const Stage& stage) {
  AddImage(stage.shelf, "machine/board", Stretch());

  // Beside the shelf and not on it: a held item hangs under the tray, and must pass in front of the shelf's buttons.
  RectTransform& row =
      AddRect(stage.boardPanel, "Tray", {.at = {0, -252}, .size = {1560, 400}, .anchor = Anchor::Top});
  auto& tray = row.GetObject().AddComponent<ItemSpawnController>();
  const Place rim = Stretch({-90, 0});
  AddImage(row, "machine/tray", rim);
  tray.secondFrame = AddImage(row, "machine/trayFrame", rim);
  tray.baseItemPrefab = BoardItemTemplate();
  return {tray};
}

}  // namespace content
