/*
 * SetTheme stores the theme as asked but passes on only Ice or Dark to OpenThemeObject, which
 * switches every entry on or off.
 */
#include "game/battle/SceneThemeController.h"

namespace game {

void SceneThemeController::SetTheme(SceneTheme theme) {
  currentTheme = theme;
  OpenThemeObject(theme == SceneTheme::Ice ? SceneTheme::Ice : SceneTheme::Dark);
}

void SceneThemeController::OpenThemeObject(SceneTheme theme) {
  for (const SceneThemeData& entry : sceneDatas) {
    const bool shown = entry.theme == theme;
    for (const Ref<GameObject>& object : entry.themeObjests) {
      // Entries apply in order, so for an object listed under two themes the later entry decides.
      if (object) object->SetActive(shown);
    }
    if (entry.camerEffect) shown ? entry.camerEffect->Play() : entry.camerEffect->Stop();
  }
}

}  // namespace game
