#include "content/scenes/Scenes.h"
#include "content/scenes/Stage.h"

namespace content {

void BuildGameScene() { BuildStage(); }

}  // namespace content
