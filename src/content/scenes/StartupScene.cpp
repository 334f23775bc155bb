#include "content/kit/Prelude.h"
#include "content/scenes/Scenes.h"

namespace content {

void BuildStartupScene(int nextScene) { World::Current().LoadScene(nextScene); }

}  // namespace content
