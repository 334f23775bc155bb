// Shows the scenery and the weather of one theme, and hides the others'.
#pragma once

#include <vector>

#include "engine/graphics/ParticleSystem.h"
#include "game/core/Prelude.h"

namespace game {

enum class SceneTheme { None, Dark, Ice };

struct SceneThemeData {
  SceneTheme theme = SceneTheme::None;
  std::vector<Ref<GameObject>> themeObjests;
  Ref<ParticleSystem> camerEffect;  // Optional.
};

class SceneThemeController : public Component {
 public:
  std::vector<SceneThemeData> sceneDatas;
  SceneTheme currentTheme = SceneTheme::None;

  // None looks like Dark.
  void SetTheme(SceneTheme theme);
  void OpenThemeObject(SceneTheme theme);
};

}  // namespace game
